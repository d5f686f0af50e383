/*
 * Implements the key filter, emptiness test, count reader, range tests and focus guard that the
 * parameter dialogs share.
 */
#include "fieldcheck.h"

#include "filterededit.h"
#include "messagebox.h"
#include "textnum.h"

#include <QWidget>

#include <cmath>
#include <limits>

namespace Dialogs {

void FilterKey(QChar &key, FieldKeys keys)
{
    // A key is taken if it is a number character (minus only where allowed) or, where allowed, the
    // percent sign. Only a taken key can have its comma turned into a point.
    const bool taken = (Platform::IsNumberChar(key) && (keys.minus || key != u'-')) || (keys.percent && key == u'%');
    if (!taken) {
        key = QChar();
        return;
    }
    if (keys.commaToPoint && key == u',')
        key = u'.';
}

bool FieldIsEmpty(const QString &text)
{
    return QString::compare(text, QStringLiteral(" "), Qt::CaseSensitive) <= 0;
}

double ReadCountValue(const QString &text, bool &ok)
{
    const double value = Erkl::readDecimal(text, ok);
    if (!ok)
        return 0.0;
    // The rounded value only tests the int range. The unrounded value is returned, so 2.5 passes
    // and comes back as 2.5.
    const double whole = Erkl::roundHalfEven(value);
    if (whole > std::numeric_limits<int>::max() || whole < std::numeric_limits<int>::min()) {
        ok = false;
        return 0.0;
    }
    return value;
}

bool BelowRange(double value, double low)
{
    return value < low;
}

bool AboveRange(double value, double high)
{
    return value > high;
}

bool WithinRange(double value, double low, double high, const QString &belowText, const QString &aboveText,
                 QString &message)
{
    if (BelowRange(value, low)) {
        message = belowText;
        return false;
    }
    if (AboveRange(value, high)) {
        message = aboveText;
        return false;
    }
    return true;
}

bool WithinRange(double value, const Range &range, QString &message)
{
    return WithinRange(value, range.low, range.high, range.belowText, range.aboveText, message);
}

void ShowError(QWidget *parent, const QString &text)
{
    Platform::ShowMessage(parent, text, MessageCaption);
}

void FocusMoves::moveTo(QWidget *target)
{
    // The counter stays raised while setFocus runs, so exit handlers fired by the focus change see
    // underway() and skip their checks.
    ++depth_;
    target->setFocus(Qt::OtherFocusReason);
    --depth_;
}

} // namespace Dialogs
