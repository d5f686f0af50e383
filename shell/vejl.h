// The guidance note: where the program and its use are described.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TBtnBottomDlg2 : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg2(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;
    QPushButton *OKBtn;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
};
