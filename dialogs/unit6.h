// The BIN-Model dialog for a known sample size: the share of red balls in
// the box and the size of the sample.
#pragma once

#include "fieldcheck.h"
#include "filterededit.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Module state of the BIN-Model dialog with the sample size known.
namespace Unit6 {
inline bool ShowErrors = false;  // the next check reports a failure in a message box;
                                 // every check call clears it
inline double ShareValue = 0.0;  // last share read from Edit1
inline double SizeValue = 0.0;   // last number read from Edit2
} // namespace Unit6

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    QPushButton *BitBtn1;

    // Checks field index (1 or 2). The flags are left to BitBtn1Click.
    bool CheckField(int index);

    void FormActivate();
    void FormClose();
    void BitBtn1Click();
    void Edit1KeyPress(QChar &key);
    void Edit2KeyPress(QChar &key);
    void Edit1Change();
    void Edit2Change();
    void Edit1Exit();
    void Edit2Exit();

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    Platform::FilteredLineEdit *field(int index) const;
    void fieldKeyPress(int index, QChar &key);
    void fieldExit(int index);
    bool checkAll();

    Dialogs::FocusMoves focusMoves_;
};
