// Numbers as the program shows and reads them: fixed-point formats with a
// field width, and the strict readers behind every numeric field.
// The decimal point is always "."; texts count characters, not bytes.
#pragma once

#include <QString>

namespace Erkl {

// v rounded to d decimals (halves of the exact binary value to even),
// right-aligned in w characters; never cut. With d = 0 no point is written.
QString formatFixed(double v, int w, int d);

// A whole number right-aligned in w characters (no padding for w = 0).
QString formatInt(long long v, int w = 0);

// Rounds to the nearest whole number, halves to the even neighbour.
double roundHalfEven(double v);

// Reads the whole text as a decimal number: an optional sign, digits with at
// most one ".", at least one digit ("5", "-2.5", ".5", "5."). No blanks, no
// exponent. ok is false unless every character was used and the value is
// finite.
double readDecimal(const QString &text, bool &ok);

// Reads the whole text as a signed whole number that fits in 32 bits.
int readWholeNumber(const QString &text, bool &ok);

// Reads a typed share: a decimal, a percentage ("50%") or a fraction ("1/2");
// any value of 1 or more is taken as percent (50 gives 0.5, 1 gives 0.01).
// A fraction with a zero denominator cannot be read. The value is also left
// in ModelShare.
double ParseShareText(const QString &text, bool &ok);

// A field or heading holds text when it compares greater than a single
// blank: empty, one blank or a lone control character count as nothing.
bool HoldsText(const QString &text);

} // namespace Erkl
