// The Testgraf dialog: the hypothesis share, the number of balls drawn and
// the chance that a true hypothesis is accepted. Its checks commit the three
// values to the shared tool state as soon as all three fields hold valid
// input, and its OK button shows the test graph's regions at once.
#pragma once

#include "paramdialog.h"

// Module state of the Testgraf dialog.
namespace Unit3 {
inline bool ShowErrors = false;      // the next check reports a failure in a message box;
                                     // every check call clears it
inline double HypothesisValue = 0.0; // last share read from Edit1
inline double DrawnValue = 0.0;      // last number read from Edit2
inline double ChanceValue = 0.0;     // last share read from Edit3
} // namespace Unit3

// CheckField(0) checks all three fields; each check sets Field1Ok..Field3Ok,
// and a check that leaves all three set commits the values.
class TForm3 : public Dialogs::ParameterDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    Platform::FilteredLineEdit *Edit3;

protected:
    void afterCheck() override;
};
