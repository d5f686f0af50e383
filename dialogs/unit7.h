// The Konfidens dialog: the number of balls drawn and the number (or the
// percentage) of red balls among them.
#pragma once

#include "paramdialog.h"

// Module state of the Konfidens dialog.
namespace Unit7 {
inline bool ShowErrors = false;  // the next check reports a failure in a message box;
                                 // every check call clears it
inline double SizeValue = 0.0;   // last number read from Edit1
inline double CountValue = 0.0;  // last number read from Edit2 (a count, or a percentage)
} // namespace Unit7

// CheckField(1) or (2) checks one field; an empty field fails like bad text.
// The flags are left to BitBtn1Click. OK is enabled only while both fields
// pass: showing the dialog and every change check them silently, and the
// focus stays where the user types. The close box leaves InputCancelled set.
class TForm7 : public Dialogs::ParameterDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    QLabel *Label1;
    QLabel *Label2;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
};
