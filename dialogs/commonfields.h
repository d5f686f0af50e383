// Fields that more than one parameter dialog asks for, declared once.
#pragma once

#include "paramdialog.h"

namespace Dialogs {

// The hypothesis share, the first field of the test dialogs: typed as a
// share, a percentage or a fraction, 0.001..0.999. Every check writes
// ProportionText, the share with 3 decimals (0.3 gives 0.300).
Field HypothesisShareField(Platform::FilteredLineEdit *edit, double *value);

// The share of red balls in the box, the first field of the BIN-Model
// dialogs: typed as a share, a percentage or a fraction, 0.0001..0.9999.
// Every check writes BoxProportion and ProportionText: the share with 4
// decimals, or the text as typed when it is a fraction or has 6 characters
// or more.
Field BoxShareField(Platform::FilteredLineEdit *edit, double *value);

// What a check of a field kept as typed stores: its text and the value read.
std::function<void(const QString &, double)> StoreTyped(QString *text, double *value);

} // namespace Dialogs
