// Numbers as the program shows and reads them.
#include "erkl.h"
#include "textnum.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <string>

using namespace Erkl;

// Each row gives a value, a minimum width, a count of decimals and the exact text expected. The
// width only pads on the left, so a text longer than the width comes back whole, as 12345.68 in
// width 3 shows.
TEST(FormatFixed, WidthsDecimalsAndRounding)
{
    // v is the value, w the minimum width in characters and d the number of decimals passed to
    // formatFixed.
    struct Case {
        double v;
        int w;
        int d;
        const char *text;
    };
    for (const Case c : {
             // With 20 decimals, 0.1 must show the digits of its stored binary value,
             // 0.10000000000000000555, so output cannot stop at the 17 significant digits a double
             // needs to round-trip. 0.0 in width 5 with 3 decimals gives 0.000, exactly five
             // characters, so no padding is added. 0.5 rounds half to even to 0 and is then padded
             // to width 3.
             Case{3.14159, 8, 3, "   3.142"},
             Case{3.14159, 0, 2, "3.14"},
             Case{0.235, 6, 3, " 0.235"},
             Case{12345.678, 3, 2, "12345.68"},   // never cut
             Case{7, 5, 0, "    7"},             // no point without decimals
             Case{7, 0, 0, "7"},
             Case{0.125, 0, 2, "0.12"},          // an exact binary half goes to even
             Case{0.375, 0, 2, "0.38"},
             Case{2.5, 0, 0, "2"},
             Case{3.5, 0, 0, "4"},
             Case{0.5, 3, 0, "  0"},
             Case{-2.5, 0, 0, "-2"},
             Case{1.005, 0, 2, "1.00"},          // the binary value lies below the half
             Case{2.675, 0, 2, "2.67"},
             Case{-3.14159, 8, 2, "   -3.14"},
             Case{-0.5, 5, 1, " -0.5"},
             Case{95.0, 9, 0, "       95"},
             Case{0.1, 0, 20, "0.10000000000000000555"},
             Case{1e20, 0, 0, "100000000000000000000"},
             Case{0.0, 5, 3, "0.000"},
             Case{0.15, 0, 1, "0.1"},              // 0.15 is stored a little below the half
             Case{99.95, 5, 1, "100.0"},           // and 99.95 a little above it
         }) {
        // All rows share one EXPECT, so the streamed value, width and decimals tell which row
        // failed.
        EXPECT_EQ(formatFixed(c.v, c.w, c.d), QString::fromLatin1(c.text))
            << c.v << " in " << c.w << " with " << c.d;
    }
}

TEST(FormatFixed, ExtremeValuesNeverOverrun)
{
    // -max has 309 digits before the point. With the sign, the point and 30 decimals the text is
    // 1+309+1+30 = 341 characters, far beyond the width of 10, which therefore never cuts it.
    const double largest = std::numeric_limits<double>::max();
    const QString text = formatFixed(-largest, 10, 30);
    EXPECT_EQ(text.size(), 1 + 309 + 1 + 30);
    // The text starts with the leading digits of the largest double, 1.7976931348623157e308, so
    // the number is printed in full and not in exponent form.
    EXPECT_TRUE(text.startsWith(QStringLiteral("-17976931348623157")));
    // A width of 400 pads "1.00" with 396 spaces, so a width is honoured however far it exceeds
    // the number's own length.
    EXPECT_EQ(formatFixed(1.0, 400, 2).size(), 400);
}

// formatInt pads to the width on the left, like formatFixed. It returns the bare digits when the
// width is omitted, zero or smaller than the text.
TEST(FormatInt, RightAlignedOrBare)
{
    EXPECT_EQ(formatInt(42), QStringLiteral("42"));
    EXPECT_EQ(formatInt(42, 5), QStringLiteral("   42"));
    EXPECT_EQ(formatInt(-42, 5), QStringLiteral("  -42"));
    EXPECT_EQ(formatInt(123456, 3), QStringLiteral("123456"));
    EXPECT_EQ(formatInt(0, 0), QStringLiteral("0"));
    EXPECT_EQ(formatInt(1234567, 0), QStringLiteral("1234567"));
    // The most negative long long has no positive counterpart in the same type, so this row checks
    // that its sign and all 19 digits come out whole.
    EXPECT_EQ(formatInt(std::numeric_limits<long long>::min()), QStringLiteral("-9223372036854775808"));
}

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double v;
        double rounded;
    };
    // Halves go to the even neighbour on both sides of zero, as -4.5 to -4 and -5.5 to -6 show,
    // while 2.4999 and 2.5001 round to the nearer integer. 1e17 is above 2^53, where every double
    // is already whole, so it must come back unchanged. EXPECT_EQ treats -0.0 as equal to 0.0, so
    // the -0.4 row checks only the value.
    for (const Case c : {Case{4.5, 4}, Case{5.5, 6}, Case{0.5, 0}, Case{1.5, 2}, Case{-4.5, -4}, Case{-5.5, -6},
                         Case{2.4999, 2}, Case{2.5001, 3}, Case{-0.4, -0.0}, Case{1e17, 1e17}})
        EXPECT_EQ(roundHalfEven(c.v), c.rounded) << c.v;
}

namespace {

// Shared by the reading tests: the text to read, whether ok should come back true, and the value
// expected. A u16string lets rows hold non-Latin characters and texts thousands of characters
// long.
struct ReadCase {
    std::u16string text;
    bool ok;
    double value;
};

} // namespace

TEST(ReadDecimal, AcceptsOnlyWholeDecimalTexts)
{
    // Each of these three texts is 5000 characters long. Length alone does not make a valid text
    // fail, and the 5000 nines do not fail on overflow either: they read as the largest double
    // with ok set.
    const std::u16string manyNines(5000, u'9');
    const std::u16string leadingZeros = std::u16string(4999, u'0') + u"5";
    const std::u16string longFraction = u"1." + std::u16string(4998, u'0');
    for (const ReadCase &c : {
             // Only an optional sign, digits and at most one point are accepted, and a point needs
             // a digit on at least one side. Twenty-three nines round to the same double as 1e23.
             // Exponents, spaces, commas, hex, inf, nan and non-ASCII digits all fail.
             ReadCase{u"5", true, 5},
             ReadCase{u"-2.5", true, -2.5},
             ReadCase{u".5", true, 0.5},
             ReadCase{u"5.", true, 5},
             ReadCase{u"+5", true, 5},
             ReadCase{u"0", true, 0},
             ReadCase{u"007.50", true, 7.5},
             ReadCase{u"0.1", true, 0.1},
             ReadCase{u"4.6", true, 4.6},
             ReadCase{u"99999999999999999999999", true, 1e23},
             ReadCase{leadingZeros, true, 5},
             ReadCase{longFraction, true, 1},
             ReadCase{u"", false, 0},
             ReadCase{u"-", false, 0},
             ReadCase{u"+", false, 0},
             ReadCase{u".", false, 0},
             ReadCase{u"-.", false, 0},
             ReadCase{u"1.2.3", false, 0},
             ReadCase{u"1e5", false, 0},
             ReadCase{u"1E5", false, 0},
             ReadCase{u" 5", false, 0},
             ReadCase{u"5 ", false, 0},
             ReadCase{u"5,5", false, 0},
             ReadCase{u"1/2", false, 0},
             ReadCase{u"50%", false, 0},
             ReadCase{u"--5", false, 0},
             ReadCase{u"5-", false, 0},
             ReadCase{u"0x10", false, 0},
             ReadCase{u"inf", false, 0},
             ReadCase{u"nan", false, 0},
             ReadCase{u"\uff15", false, 0},      // a full-width digit
             ReadCase{u"\u0663", false, 0},      // an Arabic-Indic digit
             ReadCase{u"5\u00e6", false, 0},
             ReadCase{manyNines, true, std::numeric_limits<double>::max()}, // beyond any double
         }) {
        // ok starts as the opposite of the expected answer, so a readDecimal that leaves ok
        // untouched fails the check instead of passing by chance.
        bool ok = !c.ok;
        const double value = readDecimal(QString::fromStdU16String(c.text), ok);
        // Only the first 30 characters go into failure messages, which keeps the 5000-character
        // rows readable.
        const std::string shown = QString::fromStdU16String(c.text).left(30).toStdString();
        EXPECT_EQ(ok, c.ok) << '"' << shown << '"';
        // The value is compared only when reading succeeds, so failed rows leave the returned
        // value unchecked here.
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << shown << '"';
        }
    }
    bool ok = false;
    // "-0" must keep its sign bit, which a comparison with 0.0 could not see, so std::signbit is
    // used.
    EXPECT_TRUE(std::signbit(readDecimal(QStringLiteral("-0"), ok)));
    EXPECT_TRUE(ok);
}

TEST(ReadDecimal, NumbersBeyondTheDoublesKeepTheirPlaceAgainstEveryBound)
{
    const double largest = std::numeric_limits<double>::max();
    // denorm_min is the smallest positive double, a subnormal one.
    const double tiniest = std::numeric_limits<double>::denorm_min();
    const auto zeros = [](std::size_t count) { return std::u16string(count, u'0'); };
    for (const ReadCase &c : {
             // Values past the range clamp to the bound on their own side instead of failing.
             // 1e-331, and even a point followed by 100000 zeros and a 7, give denorm_min rather
             // than zero, and 1e309 gives the largest double. Only true zeros read as zero, 1e-321
             // keeps its own subnormal value, and the 400 leading zeros before 1e300 change
             // nothing.
             ReadCase{u"0." + zeros(330) + u"1", true, tiniest},
             ReadCase{u"-0." + zeros(330) + u"1", true, -tiniest},
             ReadCase{u"." + zeros(100000) + u"7", true, tiniest},
             ReadCase{u"0." + zeros(320) + u"1", true, 1e-321},   // still a double, if not a normal one
             ReadCase{u"0." + zeros(330), true, 0},                // zero stays zero
             ReadCase{u"1" + zeros(309), true, largest},
             ReadCase{u"-1" + zeros(309) + u".5", true, -largest},
             ReadCase{u"1" + zeros(308), true, 1e308},
             ReadCase{u"0" + zeros(400) + u"1" + zeros(300), true, 1e300},
             ReadCase{u"1" + zeros(309) + u"x", false, 0},
         }) {
        bool ok = !c.ok;
        const double value = readDecimal(QString::fromStdU16String(c.text), ok);
        // These texts differ in their tails, where the digit, point or stray x sits, so the last
        // 30 characters are shown.
        const std::string shown = QString::fromStdU16String(c.text).right(30).toStdString();
        EXPECT_EQ(ok, c.ok) << c.text.size() << " characters ending \"" << shown << '"';
        // Unlike the test above, the value is checked on failure too, so the trailing "x" row also
        // requires readDecimal to return 0 when it rejects a text.
        EXPECT_EQ(value, c.value) << c.text.size() << " characters ending \"" << shown << '"';
    }
}

TEST(ParseShareText, ExtremeTextsAreJudgedByTheirValue)
{
    const auto zeros = [](std::size_t count) { return std::u16string(count, u'0'); };
    // A bare number of 1 or more is read as a percentage, as the other ParseShareText test shows.
    // So 1e309, too big for a double, still reads as 1e307 with or without the percent sign.
    // 1e400% stays above every double and clamps to the largest one, and 1e-331, bare or with %,
    // clamps to denorm_min instead of dropping to zero.
    for (const ReadCase &c : {
             // A percentage that a double holds reads as its share.
             ReadCase{u"1" + zeros(309) + u"%", true, 1e307},
             ReadCase{u"1" + zeros(309), true, 1e307},
             ReadCase{u"-1" + zeros(309) + u"%", true, -1e307},
             // Shares beyond the doubles keep their side of every bound.
             ReadCase{u"1" + zeros(400) + u"%", true, std::numeric_limits<double>::max()},
             ReadCase{u"0." + zeros(330) + u"1", true, std::numeric_limits<double>::denorm_min()},
             ReadCase{u"0." + zeros(330) + u"1%", true, std::numeric_limits<double>::denorm_min()},
         }) {
        bool ok = !c.ok;
        const double value = ParseShareText(QString::fromStdU16String(c.text), ok);
        const std::string shown = QString::fromStdU16String(c.text).right(30).toStdString();
        EXPECT_EQ(ok, c.ok) << c.text.size() << " characters ending \"" << shown << '"';
        EXPECT_EQ(value, c.value) << c.text.size() << " characters ending \"" << shown << '"';
    }
}

TEST(ReadWholeNumber, ThirtyTwoBitLimits)
{
    for (const ReadCase &c : {
             // The limits are those of a 32-bit int: 2147483647 and -2147483648 are accepted,
             // while one past either end fails rather than wrapping, and so do huge texts. Leading
             // zeros and a plus sign are allowed; a point, an exponent or a space is not.
             ReadCase{u"0", true, 0},
             ReadCase{u"17", true, 17},
             ReadCase{u"+7", true, 7},
             ReadCase{u"-7", true, -7},
             ReadCase{u"00012", true, 12},
             ReadCase{u"2147483647", true, 2147483647.0},
             ReadCase{u"-2147483648", true, -2147483648.0},
             ReadCase{u"2147483648", false, 0},
             ReadCase{u"-2147483649", false, 0},
             ReadCase{u"4294967296", false, 0},
             ReadCase{u"99999999999999999999999", false, 0},
             ReadCase{std::u16string(5000, u'9'), false, 0},
             ReadCase{u"", false, 0},
             ReadCase{u"-", false, 0},
             ReadCase{u"1.0", false, 0},
             ReadCase{u" 1", false, 0},
             ReadCase{u"1 ", false, 0},
             ReadCase{u"1e3", false, 0},
         }) {
        bool ok = !c.ok;
        // The int result is compared with the double in ReadCase, which holds every 32-bit value
        // exactly.
        const int value = readWholeNumber(QString::fromStdU16String(c.text), ok);
        const std::string shown = QString::fromStdU16String(c.text).left(30).toStdString();
        EXPECT_EQ(ok, c.ok) << '"' << shown << '"';
        if (c.ok) {
            EXPECT_EQ(value, c.value) << '"' << shown << '"';
        }
    }
}

TEST(ParseShareText, DecimalsPercentagesAndFractions)
{
    for (const ReadCase &c : {
             // A bare number below 1 is a share and one from 1 up is a percentage: 0.5 and 50 both
             // give 0.5, 1 gives 0.01 and 100 gives 1.0. A fraction is divided first and then
             // judged the same way, so 100/2 is 50, a percentage giving 0.5, and 12/25 is the
             // share 0.48. A typed % divides by 100 whatever the size, so 1/2% is 0.005.
             ReadCase{u"50%", true, 0.5},
             ReadCase{u"50", true, 0.5},
             ReadCase{u"0.5", true, 0.5},
             ReadCase{u".5", true, 0.5},
             ReadCase{u"1/2", true, 0.5},
             ReadCase{u"100/2", true, 0.5},
             ReadCase{u"12/25", true, 0.48},
             ReadCase{u"1", true, 0.01},
             ReadCase{u"1%", true, 0.01},
             ReadCase{u"100", true, 1.0},
             ReadCase{u"0.999", true, 0.999},
             ReadCase{u"99.9", true, 0.999},     // a percentage at the bound is the bound
             ReadCase{u"99.9%", true, 0.999},
             ReadCase{u"999/10", true, 0.999},
             ReadCase{u"99.99%", true, 0.9999},
             ReadCase{u"0.1", true, 0.1},
             ReadCase{u"0.1", true, 0.1},
             ReadCase{u"0.5%", true, 0.005},     // a typed percent sign always means percent
             ReadCase{u"1/2%", true, 0.005},
             ReadCase{u"12.5", true, 0.125},
             ReadCase{u"0/5", true, 0},
             ReadCase{u"-5", true, -5},          // read; the field's range refuses it
             ReadCase{u"3/", false, 0},
             ReadCase{u"/4", false, 0},
             ReadCase{u"1/0", false, 0},
             ReadCase{u"/", false, 0},
             ReadCase{u"%", false, 0},
             ReadCase{u"", false, 0},
             ReadCase{u"50%%", false, 0},
             ReadCase{u"5%0", false, 0},
             ReadCase{u"50 %", false, 0},
             ReadCase{u"1/2/3", false, 0},
             ReadCase{u"1.5/2", false, 0},
             ReadCase{u"0,5", false, 0},
             ReadCase{u"2147483648/2", false, 0},
             ReadCase{std::u16string(3000, u'7') + u"/3", false, 0},
             ReadCase{std::u16string(3000, u'7') + u"%", true, std::numeric_limits<double>::max()},
         }) {
        // ModelShare is set to -1 before each row, so the last check proves that ParseShareText
        // writes its result into ModelShare, including the 0 it returns on failure.
        ModelShare = -1;
        bool ok = !c.ok;
        const double value = ParseShareText(QString::fromStdU16String(c.text), ok);
        const std::string shown = QString::fromStdU16String(c.text).left(30).toStdString();
        EXPECT_EQ(ok, c.ok) << '"' << shown << '"';
        // The value is compared on failure too, so rejected texts such as 1/0, 50%% or 1.5/2 must
        // return 0. Fraction parts must be whole and within int, so 2147483648/2 and a 3000-digit
        // numerator fail, while the same 3000 digits followed by % read as the largest double.
        EXPECT_EQ(value, c.value) << '"' << shown << '"';
        EXPECT_EQ(ModelShare, value) << '"' << shown << '"';
    }
}

namespace {

// A decimal comma for C++ streams, as a Danish locale would have.
struct CommaPunct : std::numpunct<char> {
    // A comma as the decimal point makes any locale-driven formatting write "2,50" instead of
    // "2.50".
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The point groups digits in threes from the right, so locale-driven integer output would read
    // 1.234.567.
    std::string do_grouping() const override { return "\3"; }
};

// Runs the same formatting and reading checks under whatever locale the caller has installed.
// Every expectation uses a point for decimals and no group separators, so any output or parsing
// that follows the locale shows up as a mismatch.
void expectLocaleFreeNumbers()
{
    EXPECT_EQ(formatFixed(2.5, 6, 2), QStringLiteral("  2.50"));
    EXPECT_EQ(formatFixed(1234567.125, 0, 3), QStringLiteral("1234567.125"));
    EXPECT_EQ(formatInt(1234567, 9), QStringLiteral("  1234567"));
    bool ok = false;
    EXPECT_EQ(readDecimal(QStringLiteral("2.5"), ok), 2.5);
    EXPECT_TRUE(ok);
    // Under a comma locale "2,5" would be a valid number, so its rejection shows that readDecimal
    // ignores the locale, as does the rejection of "1.234.567" below.
    readDecimal(QStringLiteral("2,5"), ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(ParseShareText(QStringLiteral("12.5%"), ok), 0.125);
    EXPECT_TRUE(ok);
    EXPECT_EQ(readWholeNumber(QStringLiteral("1234567"), ok), 1234567);
    EXPECT_TRUE(ok);
    readWholeNumber(QStringLiteral("1.234.567"), ok);
    EXPECT_FALSE(ok);
}

} // namespace

TEST(NumberTexts, DanishQtAndStreamLocalesChangeNothing)
{
    // A default-constructed QLocale takes the current default, so it can be restored at the end.
    const QLocale savedQtLocale;
    // std::locale::global returns the previous global locale, which is kept for restoring. The new
    // locale owns the CommaPunct facet, which is created with the default reference count of zero.
    const std::locale savedLocale = std::locale::global(std::locale(std::locale::classic(), new CommaPunct));
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    // Confirms that the Danish Qt locale really uses a comma, so a pass in the checks below means
    // something.
    ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    expectLocaleFreeNumbers();
    QLocale::setDefault(savedQtLocale);
    std::locale::global(savedLocale);
}

TEST(NumberTexts, DanishCLocaleChangesNothing)
{
    // The string setlocale returns may be overwritten by the next setlocale call, so it is copied
    // before the locale changes.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // Danish C locales are named differently across systems, so both spellings are tried, and the
    // test is skipped when neither is installed.
    if (std::setlocale(LC_ALL, "da_DK.UTF-8") == nullptr && std::setlocale(LC_ALL, "da_DK.utf8") == nullptr)
        GTEST_SKIP() << "no Danish C locale installed";
    expectLocaleFreeNumbers();
    std::setlocale(LC_ALL, saved.c_str());
}
