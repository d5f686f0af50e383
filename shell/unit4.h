// The model view ("Se model"): the current binomial model as text.
#pragma once

#include <QDialog>

#include <functional>

class QPlainTextEdit;
class QPushButton;

class TForm4 : public QDialog {
    Q_OBJECT
public:
    // modelDescription returns the model lines without the window's table.
    TForm4(QWidget *parent, std::function<QStringList()> modelDescription);

    QPushButton *BitBtn1; // Luk
    QPlainTextEdit *Memo1;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();

    std::function<QStringList()> modelDescription_;
};
