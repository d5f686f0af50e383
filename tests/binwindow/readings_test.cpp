// Reading the acceptance chance for a share and the shares for a chance off
// the test graph, without a window.
#include "bintexts.h"

#include "erkl.h"
#include "exactbinomial.h"
#include "nearly.h"
#include "qstringprint.h"
#include "textnum.h"
#include "unit2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

using namespace Erkl;

namespace {

QString row(const char *text)
{
    return QString::fromUtf8(text);
}

// A Testgraf model with hypothesis share p0 and the region low..high chosen.
void UseRegion(double n, double p0, double low, double high, bool middle)
{
    ResetToolState();
    Unit2::ResetWindowState();
    ToolMode = Tool::Testgraf;
    SampleSizeReal = n;
    HypProportion = p0;
    Proportion = p0;
    BinCdf.fill(1, BinCdfTable::Last, 1.0);
    AcceptLow = low;
    AcceptHigh = high;
    LowText = QString::number(low);
    HighText = QString::number(high);
    Unit2::MiddleChosen = middle;
    Unit2::FirstReading = true;
}

// The chance of low..high at share x summed term by term.
long double ExactRegionChance(int n, int low, int high, long double x)
{
    const ExactBinomial::LogFactorials lf(n);
    long double sum = 0;
    for (int k = low; k <= high; ++k)
        sum += ExactBinomial::Pmf(lf, k, x);
    return sum;
}

} // namespace

// ---------------------------------------------------------------------------
// ReadY

struct ReadYCase {
    int n;
    int low;
    int high;
    const char *typed;
    double x;
};

void PrintTo(const ReadYCase &c, std::ostream *os)
{
    *os << c.n << " balls, region " << c.low << ".." << c.high << ", x typed " << c.typed;
}

class ReadYTest : public ::testing::TestWithParam<ReadYCase> {};

TEST_P(ReadYTest, ChanceOfTheRegionAtTheTypedShare)
{
    const ReadYCase c = GetParam();
    UseRegion(c.n, 0.3, c.low, c.high, c.low > 0 && c.high < c.n);
    BinCdf[c.n] = -7; // an entry a build for x would overwrite
    const Unit2::MemoResult result = Unit2::ReadY(QString::fromUtf8(c.typed), false);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_TRUE(result.Lines.isEmpty());
    EXPECT_TRUE(Unit2::FirstReading);
    EXPECT_EQ(Proportion, 0.3);
    const double exact = static_cast<double>(ExactRegionChance(c.n, c.low, c.high, c.x));
    if (c.n <= 5000) {
        // The exact table (which drops a mass below 0.00005), left holding
        // the distribution for x.
        EXPECT_TRUE(Nearly(Unit2::ReadValue, exact, 5e-5));
        EXPECT_EQ(BinCdf[c.n], 1.0);
    } else {
        // The approximation, close to the exact sum; the table is not rebuilt.
        EXPECT_TRUE(Nearly(Unit2::ReadValue, exact, 2e-3));
        EXPECT_EQ(BinCdf[c.n], -7.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, ReadYTest,
    ::testing::Values(ReadYCase{5000, 1450, 1550, "0.3", 0.3}, ReadYCase{5000, 1450, 1550, "29%", 0.29},
                      ReadYCase{5000, 0, 1480, "31", 0.31}, ReadYCase{5000, 1520, 5000, "3/10", 0.3},
                      ReadYCase{5001, 1450, 1550, "0.3", 0.3}, ReadYCase{5001, 1450, 1550, "29%", 0.29},
                      ReadYCase{5001, 0, 1480, "31", 0.31}, ReadYCase{5001, 1520, 5001, "3/10", 0.3}));

TEST(ReadY, MemoLinesHeadedByTheRegionOnTheFirstTestgrafReading)
{
    UseRegion(10, 0.5, 3, 7, true);
    // P(3 <= X <= 7) at 1/2 is 912/1024 = 0.890625.
    Unit2::MemoResult result = Unit2::ReadY(QStringLiteral("0.5"), true);
    EXPECT_EQ(result.Lines, (QStringList{row(" "), row("  Område: 3..7"), row(" x= 0.5000   y= 0.8906")}));
    EXPECT_FALSE(Unit2::FirstReading);
    result = Unit2::ReadY(QStringLiteral("50"), true);
    EXPECT_EQ(result.Lines, QStringList{row(" x= 0.5000   y= 0.8906")});

    // BIN-Test writes no heading.
    UseRegion(10, 0.5, 3, 7, true);
    ToolMode = Tool::BinTest;
    result = Unit2::ReadY(QStringLiteral("0.5"), true);
    EXPECT_EQ(result.Lines, QStringList{row(" x= 0.5000   y= 0.8906")});
}

TEST(ReadY, RefusedAndUnreadableTextsWriteAndChangeNothing)
{
    // A text that cannot be read counts as 0, outside the range.
    for (const char *typed : {"0", "100", "250%", "-0.5", "", "abc", "0.5x", "1/0", "1.2.3"}) {
        SCOPED_TRACE(typed);
        UseRegion(10, 0.5, 3, 7, true);
        Unit2::ReadValue = 0.25;
        const Unit2::MemoResult result = Unit2::ReadY(QString::fromUtf8(typed), true);
        EXPECT_EQ(result.Message, row(" x SKAL opfylde: 0<x<1 "));
        EXPECT_TRUE(result.Lines.isEmpty());
        EXPECT_TRUE(Unit2::FirstReading);
        EXPECT_EQ(Proportion, 0.5);
        EXPECT_EQ(Unit2::ReadValue, 0.25);
    }
}

// ---------------------------------------------------------------------------
// ReadX

namespace {

// The shares of a line " y=...   x=..." or " y=...   x1=...; x2=...".
QList<double> SharesOf(const QString &line)
{
    QList<double> shares;
    for (const QString &part : line.split(QLatin1Char('='))) {
        bool ok = false;
        const double v = part.section(QLatin1Char(';'), 0, 0).trimmed().section(QLatin1Char(' '), 0, 0).toDouble(&ok);
        if (ok)
            shares << v;
    }
    return shares.mid(1); // the first is y
}

} // namespace

TEST(ReadX, MiddleRegionAtTheHypothesisChanceGivesTheHypothesisShare)
{
    UseRegion(100, 0.5, 40, 60, true);
    Unit2::ReadY(QStringLiteral("0.5"), false);
    const double y0 = Unit2::ReadValue;
    const QString typed = formatFixed(std::floor(y0 * 10000) / 10000, 0, 4);
    const Unit2::MemoResult result = Unit2::ReadX(typed);
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(result.Lines, (QStringList{row(" "), row(" Område: 40..60"),
                                         row(" y=") + formatFixed(typed.toDouble(), 7, 4) + row("   x= 0.500")}));
    EXPECT_FALSE(Unit2::FirstReading);
    EXPECT_EQ(Proportion, 0.5);
}

struct ReadXCase {
    double n;
    double p0;
    double low;
    double high;
    bool middle;
    const char *typed;
    int solutions; // 0: " ingen løsning"
};

void PrintTo(const ReadXCase &c, std::ostream *os)
{
    *os << c.n << " balls at " << c.p0 << ", region " << c.low << ".." << c.high << ", y typed " << c.typed;
}

class ReadXTest : public ::testing::TestWithParam<ReadXCase> {};

TEST_P(ReadXTest, SharesWhoseChanceIsTheTypedChance)
{
    const ReadXCase c = GetParam();
    UseRegion(c.n, c.p0, c.low, c.high, c.middle);
    Unit2::FirstReading = false;
    const Unit2::MemoResult result = Unit2::ReadX(QString::fromUtf8(c.typed));
    EXPECT_TRUE(result.Message.isEmpty());
    ASSERT_EQ(result.Lines.size(), 1);
    EXPECT_EQ(Proportion, c.p0);
    if (c.solutions == 0) {
        EXPECT_EQ(result.Lines[0], row(" ingen løsning"));
        return;
    }
    bool ok = false;
    const double y = ParseShareText(QString::fromUtf8(c.typed), ok);
    EXPECT_TRUE(result.Lines[0].startsWith(row(" y=") + formatFixed(y, 7, 4) + row("   x")));
    const QList<double> shares = SharesOf(result.Lines[0]);
    ASSERT_EQ(shares.size(), c.solutions) << result.Lines[0].toStdString();
    for (const double x : shares) {
        // The printed share is rounded to 4 decimals: the curve passes
        // within 0.0005 of y inside that rounding.
        const double below = RangeProbability(c.low, c.high, x - 0.00005);
        const double above = RangeProbability(c.low, c.high, x + 0.00005);
        EXPECT_LE(std::min(below, above) - 0.0005, y) << x;
        EXPECT_GE(std::max(below, above) + 0.0005, y) << x;
        EXPECT_GT(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
    if (c.solutions == 2) {
        EXPECT_LT(shares[0], c.p0);
        EXPECT_GT(shares[1], c.p0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadXTest,
    ::testing::Values(
        // Middle region: two solutions below the peak, none above it.
        ReadXCase{100, 0.5, 40, 60, true, "0.5", 2}, ReadXCase{100, 0.5, 40, 60, true, "10%", 2},
        ReadXCase{10000, 0.3, 2910, 3090, true, "0.25", 2}, ReadXCase{100, 0.5, 40, 60, true, "0.999", 0},
        // One-sided regions: a falling curve (left) and a rising one (right).
        ReadXCase{100, 0.5, 0, 58, false, "0.3", 1}, ReadXCase{100, 0.5, 42, 100, false, "0.3", 1},
        ReadXCase{100000, 0.5, 0, 50260, false, "0.9", 1}, ReadXCase{100000, 0.5, 49740, 100000, false, "2/3", 1},
        // Curves that never come near y: the whole range, and a region that
        // is at most about 0.37 likely anywhere.
        ReadXCase{10, 0.5, 0, 10, false, "0.5", 0}, ReadXCase{1000, 0.5, 0, 0, false, "0.9", 0}));

TEST(ReadX, RefusedAndUnreadableTextsWriteAndChangeNothing)
{
    for (const char *typed : {"0", "100", "150%", "-3", "", "abc", "0.5x", "1/0"}) {
        SCOPED_TRACE(typed);
        UseRegion(100, 0.5, 40, 60, true);
        Unit2::ReadValue = 0.25;
        const Unit2::MemoResult result = Unit2::ReadX(QString::fromUtf8(typed));
        EXPECT_EQ(result.Message, row(" y SKAL opfylde: 0<y<1 "));
        EXPECT_TRUE(result.Lines.isEmpty());
        EXPECT_TRUE(Unit2::FirstReading);
        EXPECT_EQ(Proportion, 0.5);
        EXPECT_EQ(Unit2::ReadValue, 0.25);
    }
}
