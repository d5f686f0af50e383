/*
 * Builds Field descriptions for inputs that several parameter dialogs share. Each one names its
 * edit, the keys it takes, how its text is read and range-checked, where the value goes and which
 * flag records the check.
 */
#include "commonfields.h"

#include "erkl.h"
#include "textnum.h"

namespace Dialogs {

Field HypothesisShareField(Platform::FilteredLineEdit *edit, double *value)
{
    // The percent key is not taken, so this share cannot be typed as a percentage.
    return {.edit = edit, .keys = {.minus = true, .percent = false, .commaToPoint = true},
            .read = Erkl::ParseShareText,
            .range = {0.001, 0.999, QStringLiteral("Andel mindst 0.001"), QStringLiteral("Andel højst 0.999")},
            .value = value,
            .store = [](const QString &, double share) { Erkl::ProportionText = Erkl::formatFixed(share, 5, 3); },
            .flag = &Erkl::Field1Ok};
}

Field BoxShareField(Platform::FilteredLineEdit *edit, double *value)
{
    return {.edit = edit, .keys = {.minus = true, .percent = true, .commaToPoint = true},
            .read = Erkl::ParseShareText,
            .range = {0.0001, 0.9999, QStringLiteral("Andel mindst 0.0001"),
                      QStringLiteral("Andel højst 0.9999 eller 99.99%")},
            .value = value,
            .store =
                [](const QString &text, double share) {
                    // Text of 6 or more characters, or a fraction, is kept as typed: "1/3" and
                    // "0.12345" stay, while "0.25" becomes the share with 4 decimals.
                    const bool typedAsIs = text.size() >= 6 || text.contains(u'/');
                    Erkl::ProportionText = typedAsIs ? text : Erkl::formatFixed(share, 6, 4);
                    Erkl::BoxProportion = share;
                },
            .flag = &Erkl::Field1Ok};
}

std::function<void(const QString &, double)> StoreTyped(QString *text, double *value)
{
    // Both pointers are written on every check, so they must outlive the field.
    return [text, value](const QString &typed, double read) {
        *text = typed;
        *value = read;
    };
}

} // namespace Dialogs
