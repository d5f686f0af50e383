// Numbers as the program shows and reads them: fixed-point formats with a
// field width, and the readers behind every typed number. All readers stand
// on one digit scanner. The decimal point is always "."; texts count
// characters, not bytes.
#pragma once

#include <QString>
#include <QStringView>

namespace Erkl {

// v rounded to d decimals (halves of the exact binary value to even),
// right-aligned in w characters; never cut. With d = 0 no point is written.
QString formatFixed(double v, int w, int d);

// A whole number right-aligned in w characters (no padding for w = 0).
QString formatInt(long long v, int w = 0);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double v);

// The shape of a typed number at the start of a text: an optional "+" or
// "-", then the digits 0-9, with at most one "." among them where a point is
// allowed. Only these characters count; any other ends the number.
struct NumberScan {
    bool negative = false;
    qsizetype digitsBegin = 0; // index after the sign
    qsizetype end = 0;         // index of the first character after the number
    qsizetype digitCount = 0;  // digits read, the point not counted
    bool point = false;
};
NumberScan ScanNumber(QStringView text, bool allowPoint);

// Reads the whole text as a decimal number: an optional sign, digits with at
// most one ".", at least one digit ("5", "-2.5", ".5", "5."). No blanks, no
// exponent. ok is false unless every character was used. The value is the
// number rounded once to the nearest double, so that it can be judged by any
// range: a number too large for a double reads as the largest double, and a
// number too close to zero for one as the smallest double above zero (with
// its sign), never as 0.
double readDecimal(const QString &text, bool &ok);

// Reads the whole text as a signed whole number that fits in 32 bits.
int readWholeNumber(const QString &text, bool &ok);

// Reads a typed share: a decimal, a percentage ("50%") or a fraction ("1/2");
// any value of 1 or more is taken as percent (50 gives 0.5, 1 gives 0.01).
// A fraction with a zero denominator, or with a part too large for 32 bits,
// cannot be read. A percentage is divided by 100 before it is rounded, so a
// percentage that a double can hold reads as its share. The value is also
// left in ModelShare.
double ParseShareText(const QString &text, bool &ok);

// A field or heading holds text when it compares greater than a single
// blank: empty, one blank or a lone control character count as nothing.
bool HoldsText(const QString &text);

// Reads a typed region: "a..b", "a", "..b" (0..b) or "a.." (a..n); blanks
// anywhere are ignored. A number that is not a valid 32-bit integer reads as
// the digits before its first bad character (or before the digit that would
// pass 2^31 - 1); "x..7" gives a = 0, b = -1. The caller checks the range.
void ParseRegionText(const QString &text, int n, int &a, int &b);

} // namespace Erkl
