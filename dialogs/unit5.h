// The BIN-Test dialog: the hypothesis share, the chance that a true
// hypothesis is accepted, and one or two requirements (a share x and the
// highest chance y with which the test may accept the hypothesis if x were
// the true share). OK designs the test.
#pragma once

#include "paramdialog.h"

class QToolButton;

// Module state of the BIN-Test dialog.
namespace Unit5 {
inline bool ShowErrors = false;      // the next check reports a failure in a message box;
                                     // every check call clears it
inline double HypothesisValue = 0.0; // last share read from Edit1
inline double ChanceValue = 0.0;     // last chance read from Edit2
inline double AltShareValue = 0.0;   // last requirement share read (Edit3, Edit5)
inline double AltChanceValue = 0.0;  // last requirement chance read (Edit4, Edit6)
} // namespace Unit5

// CheckField(0) checks the two main fields; Edit3..Edit6 are the requirement
// rows, checked one field at a time. The accepted rows are gathered into
// ConfRows and AltCount, and OK runs DesignBinTest on them.
class TForm5 : public Dialogs::ParameterDialog {
    Q_OBJECT
public:
    explicit TForm5(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6; // the requirement table's heading
    QLabel *Label7; // the chance column's range
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    Platform::FilteredLineEdit *Edit3;
    Platform::FilteredLineEdit *Edit4;
    Platform::FilteredLineEdit *Edit5;
    Platform::FilteredLineEdit *Edit6;
    QToolButton *SpeedButton1; // "Slet krav og acceptchancer"

    // Rebuilds ConfRows, AltCount, Field3Ok and the requirement texts from
    // the two rows; a row counts only when both its fields hold text and
    // pass, the second only after the first. A requirement at the hypothesis
    // share sets InputCancelled and stops the collection.
    void CollectRequirements();

    void FormActivate() override;
    void FormClose() override;
    void BitBtn1Click() override;
    void SpeedButton1Click();

protected:
    void afterCheck() override;

private:
    void takeRow(QString &xText, QString &yText);
    void enableOkWhenChancePasses(int index);

    bool designed_ = false; // OK designed a test since the dialog was shown
};
