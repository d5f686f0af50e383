#include "textnum.h"

#include "erkl.h"

#include <cmath>
#include <charconv>
#include <limits>
#include <string>

namespace Erkl {

QString formatFixed(double v, int w, int d)
{
    if (d < 0)
        d = 0;
    if (d > 30)
        d = 30;
    // to_chars prints the exact binary value, rounding its halves to even,
    // and ignores the locale (the decimal point stays a point).
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, d);
    const QString digits = result.ec == std::errc() ? QString::fromLatin1(buffer, result.ptr - buffer)
                                                    : QStringLiteral("?");
    return digits.rightJustified(w, u' ');
}

QString formatInt(long long v, int w)
{
    return QStringLiteral("%1").arg(v, w);
}

double roundHalfEven(double v)
{
    return std::nearbyint(v);
}

namespace {

// The number of a decimal text (an optional sign, digits with at most one
// ".", at least one digit) divided by 10^shift, rounded to double once.
double readScaledDecimal(const QString &text, int shift, bool &ok)
{
    ok = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string digits;
    int digitCount = 0;
    bool point = false;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9') {
            digits += static_cast<char>(c.unicode());
            ++digitCount;
        } else if (c == u'.' && !point) {
            digits += '.';
            point = true;
        } else {
            return 0.0;
        }
    }
    if (digitCount == 0)
        return 0.0;
    if (digits.back() == '.')
        digits.pop_back();
    if (shift != 0)
        digits += "e-" + std::to_string(shift);
    // from_chars rounds the decimal text once, correctly, whatever the locale.
    double value = 0.0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || !std::isfinite(value))
        return 0.0;
    ok = true;
    return negative ? -value : value;
}

} // namespace

double readDecimal(const QString &text, bool &ok)
{
    return readScaledDecimal(text, 0, ok);
}

int readWholeNumber(const QString &text, bool &ok)
{
    ok = false;
    const qsizetype size = text.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < size && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == size)
        return 0;
    long long value = 0;
    for (; i < size; ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
        if (value > static_cast<long long>(std::numeric_limits<int>::max()) + 1)
            return 0;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return 0;
    ok = true;
    return static_cast<int>(value);
}

double ParseShareText(const QString &text, bool &ok)
{
    QString t = text;
    // A typed percent sign always means percent ("0.5%" is half a percent);
    // without it, any value of 1 or more is taken as percent.
    const bool percentSign = t.contains(u'%');
    if (percentSign)
        t.chop(1); // the percent sign is expected at the end
    double value = 0.0;
    const qsizetype slash = t.indexOf(u'/');
    if (slash < 0) {
        value = readDecimal(t, ok);
        // A percentage is divided before it is rounded to double, so that
        // 99.9 gives exactly the share 0.999 and passes a bound of 0.999.
        if (ok && (percentSign || value >= 1.0))
            value = readScaledDecimal(t, 2, ok);
    } else {
        bool numeratorOk = false;
        bool denominatorOk = false;
        const int numerator = readWholeNumber(t.left(slash), numeratorOk);
        const int denominator = numeratorOk ? readWholeNumber(t.mid(slash + 1), denominatorOk) : 0;
        ok = numeratorOk && denominatorOk && denominator != 0;
        if (ok) {
            const long double quotient = static_cast<long double>(numerator) / denominator;
            value = static_cast<double>(percentSign || quotient >= 1 ? numerator / (100.0L * denominator)
                                                                     : quotient);
        }
    }
    if (!ok)
        value = 0.0;
    ModelShare = value;
    return value;
}

bool HoldsText(const QString &text)
{
    return QString::compare(text, QStringLiteral(" ")) > 0;
}

} // namespace Erkl
