// The count dialog: asks for the number of groups before the model test and
// the grouped difference test open. It leaves the count in NumGroups: 1..30
// after OK, 0 after "Fortryd", Escape or the close box.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace Platform {
class FilteredLineEdit;
}

class TBtnBottomDlg;

// What an opener does: sets TestKind and the caption, shows the dialog
// modally and returns the accepted count, or 0 when the user cancelled.
int AskGroupCount(TBtnBottomDlg &dialog, int testKind, const QString &caption);

class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget *parent = nullptr);

    QFrame *Bevel1;
    QLabel *Label1;
    Platform::FilteredLineEdit *Edit1;
    QPushButton *OKBtn;
    QPushButton *CancelBtn;

    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormShow();
    void FormActivate();
    void Edit1Change();
    bool ValidateGroupCount();
};
