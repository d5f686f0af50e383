// The BIN-Model dialog for an unknown sample size: the share of red balls
// in the box, the probability of the middle region and its largest width.
#pragma once

#include "paramdialog.h"

// Module state of the BIN-Model dialog with the sample size unknown.
namespace Unit8 {
inline bool ShowErrors = false;   // the next check reports a failure in a message box;
                                  // every check call clears it
inline double ShareValue = 0.0;   // last share read from Edit1
inline double ChanceValue = 0.0;  // last number read from Edit2
inline double WidthValue = 0.0;   // last number read from Edit3
} // namespace Unit8

// CheckField(1)..(3) checks one field. The flags are left to BitBtn1Click.
class TForm8 : public Dialogs::ParameterDialog {
    Q_OBJECT
public:
    explicit TForm8(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    Platform::FilteredLineEdit *Edit3;
};
