// Reading a typed region, and the small text and integer helpers.
#include "erkl.h"
#include "textnum.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

using namespace Erkl;

TEST(ParseRegionText, TypedForms)
{
    struct Case {
        const char16_t *text;
        int a;
        int b;
    };
    const int n = 40;
    for (const Case c : {
             // A missing lower end reads as 0 and a missing upper end as n = 40. Blanks may stand
             // anywhere, even between the two dots, and leading zeros read as decimal. Malformed
             // text still gives numbers rather than an error: "x..7" gives 0..−1, and a reversed
             // region such as "8..3" comes back as typed.
             Case{u"7", 7, 7},
             Case{u"..7", 0, 7},
             Case{u"7..", 7, n},
             Case{u"3..7", 3, 7},
             Case{u" 3..7", 3, 7},
             Case{u"3 ..7", 3, 7},
             Case{u"3.. 7", 3, 7},
             Case{u"3..7 ", 3, 7},
             Case{u"  3 . . 7  ", 3, 7},
             Case{u" 3 ", 3, 3},
             Case{u" .. 7", 0, 7},
             Case{u"7 .. ", 7, n},
             Case{u"x..7", 0, -1},
             Case{u"3x..7", 3, -1},
             Case{u"3..7x", 3, 7},
             Case{u"3..x", 3, 0},
             Case{u"-2..5", -2, 5},
             Case{u"5..-2", 5, -2},
             Case{u"12a", 12, 12},
             Case{u"", 0, 0},
             Case{u"..", 0, 0},
             Case{u"...", 0, 0},
             Case{u"3...7", 3, 0},
             Case{u"007..010", 7, 10},
             Case{u"8..3", 8, 3},
         }) {
        // Starting at 99 shows that both outputs are written in every case.
        int a = 99;
        int b = 99;
        ParseRegionText(QString::fromUtf16(c.text), n, a, b);
        EXPECT_EQ(a, c.a) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(b, c.b) << QString::fromUtf16(c.text).toStdString();
    }
}

TEST(ParseRegionText, HugeNumbersNeverPassForACount)
{
    // A number too large for an integer reads as the digits before the
    // overflow: never a count of a table, so the caller refuses it.
    for (const char *text : {"99999999999999999999", "2147483648..3", "3..2147483648",
                             "..123456789012345678901234567890", "-99999999999999"}) {
        int a = 0;
        int b = 0;
        ParseRegionText(QString::fromLatin1(text), 100, a, b);
        // Only one end needs to fall outside 0..MaxTableSize for the caller to refuse the region.
        EXPECT_TRUE(a < 0 || a > MaxTableSize || b < 0 || b > MaxTableSize) << text << ": " << a << ".." << b;
    }
}

TEST(ParseRegionText, AnyTextGivesSomeRegionWithoutHarm)
{
    // Seeded, so a failing text comes back on the next run.
    std::mt19937 random(20080128);
    const QString alphabet = QStringLiteral("0123456789.. -+xæ%/,");
    for (int i = 0; i < 20000; ++i) {
        QString text;
        const int length = static_cast<int>(random() % 40);
        for (int j = 0; j < length; ++j)
            text += alphabet[static_cast<qsizetype>(random() % alphabet.size())];
        int a = 0;
        int b = 0;
        // The result for random text is not checked; only that parsing returns.
        ParseRegionText(text, 50, a, b);
        // Well-formed regions read back as typed.
        const int x = static_cast<int>(random() % 1000);
        const int y = static_cast<int>(random() % 1000);
        // Counts up to 999 read back unchanged even though n is 50, so the parser leaves the
        // comparison with n to its caller.
        ParseRegionText(QString::number(x) + QStringLiteral("..") + QString::number(y), 50, a, b);
        ASSERT_EQ(a, x);
        ASSERT_EQ(b, y);
    }
    int a = 0;
    int b = 0;
    // Even after 200000 digits that overflow and 200000 trailing blanks, the open upper end still
    // reads as n.
    ParseRegionText(QString(200000, u'9') + QStringLiteral("..") + QString(200000, u' '), 7, a, b);
    EXPECT_EQ(b, 7);
    ParseRegionText(QString(200000, u'.'), 7, a, b);
    EXPECT_EQ(a, 0);
}

TEST(TrimLeadingBlanks, RemovesOnlyLeadingBlanks)
{
    struct Case {
        const char *text;
        const char *trimmed;
    };
    // Only spaces count as blanks; a leading tab stays, and so do inner and trailing spaces.
    for (const Case c : {Case{"   12", "12"}, Case{"12", "12"}, Case{"", ""}, Case{"    ", ""},
                         Case{" 1 2 ", "1 2 "}, Case{"\t 1", "\t 1"}, Case{"  0.125", "0.125"}}) {
        EXPECT_EQ(TrimLeadingBlanks(QString::fromLatin1(c.text)), QString::fromLatin1(c.trimmed)) << '"' << c.text << '"';
    }
    // Letters outside ASCII and a trailing blank are kept.
    EXPECT_EQ(TrimLeadingBlanks(QStringLiteral("  æøå ")), QStringLiteral("æøå "));
}

TEST(IntMaxMin, LargerAndSmaller)
{
    constexpr int lo = std::numeric_limits<int>::min();
    constexpr int hi = std::numeric_limits<int>::max();
    struct Case {
        int a;
        int b;
        int larger;
        int smaller;
    };
    // The smallest and largest int are tested in both orders.
    for (const Case c : {Case{1, 2, 2, 1}, Case{2, 1, 2, 1}, Case{-3, -3, -3, -3}, Case{lo, hi, hi, lo},
                         Case{hi, lo, hi, lo}, Case{0, -1, 0, -1}}) {
        EXPECT_EQ(IntMax(c.a, c.b), c.larger) << c.a << ", " << c.b;
        EXPECT_EQ(IntMin(c.a, c.b), c.smaller) << c.a << ", " << c.b;
    }
}
