// The heading dialog: the heading printed above reports and charts and put
// above a copied table.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TOverskrif : public QDialog {
    Q_OBJECT
public:
    explicit TOverskrif(QWidget *parent = nullptr);

    // The heading for printouts and copies; empty at start, changed only by
    // this dialog's OK.
    QString HeadingText;

    QLabel *Label1;
    QLineEdit *Edit1;
    QPushButton *BitBtn1; // OK
    QPushButton *BitBtn2; // Fortryd

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormActivate();
    void BitBtn1Click();
    void BitBtn2Click();

    // The heading as confirmed when the dialog was opened: "Fortryd" goes
    // back to it, so cancelling never confirms a text that was not OK'd.
    QString SavedHeading;
};
