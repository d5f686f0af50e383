// The BIN-Model dialog for a known sample size: the share of red balls in
// the box and the size of the sample.
#pragma once

#include "paramdialog.h"

// Module state of the BIN-Model dialog with the sample size known.
namespace Unit6 {
inline bool ShowErrors = false;  // the next check reports a failure in a message box;
                                 // every check call clears it
inline double ShareValue = 0.0;  // last share read from Edit1
inline double SizeValue = 0.0;   // last number read from Edit2
} // namespace Unit6

// CheckField(1) or (2) checks one field. The flags are left to BitBtn1Click.
class TForm6 : public Dialogs::ParameterDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
};
