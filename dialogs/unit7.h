// The Konfidens dialog: the number of balls drawn and the number (or the
// percentage) of red balls among them.
#pragma once

#include "fieldcheck.h"
#include "filterededit.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Module state of the Konfidens dialog.
namespace Unit7 {
inline bool ShowErrors = false;  // the next check reports a failure in a message box;
                                 // every check call clears it
inline double SizeValue = 0.0;   // last number read from Edit1
inline double CountValue = 0.0;  // last number read from Edit2 (a count, or a percentage)
} // namespace Unit7

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    QPushButton *BitBtn1;

    // Checks field index (1 or 2). The flags are left to BitBtn1Click.
    bool CheckField(int index);

    void BitBtn1Click();
    void Edit1KeyPress(QChar &key);
    void Edit2KeyPress(QChar &key);
    void Edit2Change();
    void Edit1Exit();
    void Edit2Exit();

private:
    Platform::FilteredLineEdit *field(int index) const;
    void fieldKeyPress(int index, QChar &key);
    bool readSampleSize(const QString &text, bool &readable);
    bool readCount(const QString &text);

    Dialogs::FocusMoves focusMoves_;
};
