// What the parameter dialogs share: the keys their numeric fields accept, the
// test for an empty field, range tests that let a typed bound pass in every
// form, the reader for fields that end up as whole numbers, the message box,
// and the guard that keeps a dialog's own focus moves from starting checks.
#pragma once

#include <QChar>
#include <QString>

class QWidget;

namespace Dialogs {

// Message of a field whose text cannot be read.
inline const QString ReadError = QStringLiteral("Fejl i indtastning");

// Caption of every message box of the parameter dialogs (the blank belongs to it).
inline const QString MessageCaption = QStringLiteral("Ups ");

// Keys a numeric field takes: NumberChars (Backspace, ",", "-", ".", "/",
// the digits), less "-" or plus "%" where the field says so; a typed comma
// may become a point.
struct FieldKeys {
    bool minus = true;
    bool percent = false;
    bool commaToPoint = false;
};

// Swallows (sets to a null QChar) a key that the field does not take and
// turns a comma into a point where the field asks for it.
void FilterKey(QChar &key, FieldKeys keys);

// A field is empty unless its text compares (ordinally) greater than a
// single blank: "", " ", or text starting with a control character.
bool FieldIsEmpty(const QString &text);

// Reads the whole text as a decimal number for a field whose value is used
// as a whole number. A number whose nearest whole number does not fit in 32
// bits cannot be read.
double ReadCountValue(const QString &text, bool &ok);

// Range tests; both bounds belong to the range. Shares typed as percentages
// are read exactly (99.9 gives the share 0.999), so a bound passes in every
// form it can be typed in.
bool BelowRange(double value, double low);
bool AboveRange(double value, double high);

// Checks value against low..high. Outside it, message becomes belowText or
// aboveText and the result is false.
bool WithinRange(double value, double low, double high, const QString &belowText, const QString &aboveText,
                 QString &message);

// A field's accepted range (both bounds belong to it) and the message for
// each side of it.
struct Range {
    double low = 0.0;
    double high = 0.0;
    QString belowText{};
    QString aboveText{};
};

bool WithinRange(double value, const Range &range, QString &message);

// The parameter dialogs' message box: the text, caption "Ups ", one OK button.
void ShowError(QWidget *parent, const QString &text);

// Counts the focus moves a dialog makes itself (a failed check returning the
// focus to its field, Enter moving on). While one is under way, the field
// that loses the focus is not checked again: a check started by the user
// shows at most one message box and never sets off another field's check.
class FocusMoves {
public:
    void moveTo(QWidget *target);
    bool underway() const { return depth_ > 0; }

private:
    int depth_ = 0;
};

} // namespace Dialogs
