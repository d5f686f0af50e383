// The BIN-Model dialog for an unknown sample size: the share of red balls
// in the box, the probability of the middle region and its largest width.
#pragma once

#include "fieldcheck.h"
#include "filterededit.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Module state of the BIN-Model dialog with the sample size unknown.
namespace Unit8 {
inline bool ShowErrors = false;   // the next check reports a failure in a message box;
                                  // every check call clears it
inline double ShareValue = 0.0;   // last share read from Edit1
inline double ChanceValue = 0.0;  // last number read from Edit2
inline double WidthValue = 0.0;   // last number read from Edit3
} // namespace Unit8

class TForm8 : public QDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    Platform::FilteredLineEdit *Edit3;
    QPushButton *BitBtn1;

    // Checks field index (1..3). The flags are left to BitBtn1Click.
    bool CheckField(int index);

    void FormActivate();
    void FormClose();
    void BitBtn1Click();
    void Edit1KeyPress(QChar &key);
    void Edit2KeyPress(QChar &key);
    void Edit3KeyPress(QChar &key);
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit1Exit();
    void Edit2Exit();
    void Edit3Exit();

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
