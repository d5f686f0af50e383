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

NumberScan ScanNumber(QStringView text, bool allowPoint)
{
    NumberScan scan;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        scan.negative = text[i] == u'-';
        ++i;
    }
    scan.digitsBegin = i;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'9')
            ++scan.digitCount;
        else if (c == u'.' && allowPoint && !scan.point)
            scan.point = true;
        else
            break;
    }
    scan.end = i;
    return scan;
}

namespace {

// The value of the digits (no sign, no point), taking digits while the value
// stays at or below limit. Returns how many digits were taken.
qsizetype accumulateDigits(QStringView digits, long long limit, long long &value)
{
    value = 0;
    qsizetype used = 0;
    for (; used < digits.size(); ++used) {
        const long long next = value * 10 + (digits[used].unicode() - u'0');
        if (next > limit)
            break;
        value = next;
    }
    return used;
}

// A signed decimal integer at the start of text; on a bad character or an
// overflow, the value of the digits before it, and ok false.
int leadingInteger(QStringView text, bool &ok)
{
    const NumberScan scan = ScanNumber(text, false);
    long long value = 0;
    const qsizetype used =
        accumulateDigits(text.mid(scan.digitsBegin, scan.digitCount), std::numeric_limits<int>::max(), value);
    ok = scan.digitCount > 0 && used == scan.digitCount && scan.end == text.size();
    return static_cast<int>(scan.negative ? -value : value);
}

// The number of a whole decimal text divided by 10^shift, rounded to double
// once. Beyond the doubles it saturates (see readDecimal).
double readScaledDecimal(const QString &text, int shift, bool &ok)
{
    ok = false;
    const NumberScan scan = ScanNumber(text, true);
    if (scan.end != text.size() || scan.digitCount == 0)
        return 0.0;
    std::string digits;
    digits.reserve(static_cast<std::size_t>(scan.end - scan.digitsBegin) + 8);
    for (qsizetype i = scan.digitsBegin; i < scan.end; ++i)
        digits += static_cast<char>(text[i].unicode());
    if (digits.back() == '.')
        digits.pop_back();
    const bool wholePartNonZero = digits.find_first_of("123456789") < digits.find('.');
    if (shift != 0)
        digits += "e-" + std::to_string(shift);
    // from_chars rounds the decimal text once, correctly, whatever the locale.
    double value = 0.0;
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (parsed.ec == std::errc::result_out_of_range) {
        // Only a number with a non-zero digit can leave the doubles: upward
        // when it has one before the point (it is then at least 1, also after
        // a shift of a few places), toward zero otherwise.
        value = wholePartNonZero ? std::numeric_limits<double>::max()
                                 : std::numeric_limits<double>::denorm_min();
    } else if (parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size() || !std::isfinite(value)) {
        return 0.0;
    }
    ok = true;
    return scan.negative ? -value : value;
}

} // namespace

double readDecimal(const QString &text, bool &ok)
{
    return readScaledDecimal(text, 0, ok);
}

int readWholeNumber(const QString &text, bool &ok)
{
    const NumberScan scan = ScanNumber(text, false);
    ok = false;
    if (scan.end != text.size() || scan.digitCount == 0)
        return 0;
    // -2^31 fits, 2^31 does not.
    const long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + (scan.negative ? 1 : 0);
    long long value = 0;
    if (accumulateDigits(QStringView(text).mid(scan.digitsBegin, scan.digitCount), limit, value) != scan.digitCount)
        return 0;
    ok = true;
    return static_cast<int>(scan.negative ? -value : value);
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
        // A percentage is divided before it is rounded to double, so that
        // 99.9 gives exactly the share 0.999 and passes a bound of 0.999.
        value = percentSign ? readScaledDecimal(t, 2, ok) : readDecimal(t, ok);
        if (ok && !percentSign && value >= 1.0)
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

void ParseRegionText(const QString &text, int n, int &a, int &b)
{
    QString t = text;
    t.remove(u' ');
    const qsizetype i = t.indexOf(QStringLiteral(".."));
    bool ok = false;
    if (i < 0) {
        a = b = leadingInteger(t, ok);
    } else if (i == 0) {
        a = 0;
        b = leadingInteger(QStringView(t).mid(2), ok);
    } else if (i == t.size() - 2) {
        a = leadingInteger(QStringView(t).left(i), ok);
        b = n;
    } else {
        a = leadingInteger(QStringView(t).left(i), ok);
        b = ok ? leadingInteger(QStringView(t).mid(i + 2), ok) : -1;
    }
}

} // namespace Erkl
