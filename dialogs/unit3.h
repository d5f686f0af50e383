// The Testgraf dialog: the hypothesis share, the number of balls drawn and
// the chance that a true hypothesis is accepted. Its checks commit the three
// values to the shared tool state as soon as all three fields hold valid
// input, and its OK button shows the test graph's regions at once.
#pragma once

#include "fieldcheck.h"
#include "filterededit.h"

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;

// Module state of the Testgraf dialog.
namespace Unit3 {
inline bool ShowErrors = false;      // the next check reports a failure in a message box;
                                     // every check call clears it
inline double HypothesisValue = 0.0; // last share read from Edit1
inline double DrawnValue = 0.0;      // last number read from Edit2
inline double ChanceValue = 0.0;     // last share read from Edit3
} // namespace Unit3

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The binomial window's tool dispatch; BitBtn1Click runs it.
    std::function<void()> runToolDispatch;

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    Platform::FilteredLineEdit *Edit3;
    QPushButton *BitBtn1;

    // Checks field index (1..3), or all three for 0; sets Field1Ok..Field3Ok
    // and commits the values when all three flags are set.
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
    void fieldChange();
    void fieldExit(int index);
    bool allFlags() const;
    void commit();

    Dialogs::FocusMoves focusMoves_;
};
