// The largest middle region without an observation, over many models: the
// reported region never holds the observation, and every larger level's
// region does.
#include "bintexts.h"

#include "erkl.h"
#include "qstringprint.h"
#include "textnum.h"
#include "unit2.h"

#include <gtest/gtest.h>

#include <optional>

using namespace Erkl;

namespace {

struct Region {
    int a = 0;
    int b = 0;
    bool holds(int x) const { return a <= x && x <= b; }
};

// The region of the level tenths / 10 percent, as the chart's table finds it.
Region regionAt(int tenths)
{
    Region r;
    MiddleRegion(r.a, r.b, 1.0 - tenths / 1000.0);
    return r;
}

void useModel(int n, double p)
{
    SampleSizeReal = n;
    Proportion = p;
    BuildBinCdf(n, p);
    const Region half = regionAt(500);
    Unit2::Mid50Low = half.a;
    Unit2::Mid50High = half.b;
}

// The plain reading: the highest level from 99.9 % down whose region leaves
// x out, tried level by level; none when every region holds x.
std::optional<int> largestLevelWithout(int x)
{
    for (int tenths = 999; tenths >= 1; --tenths) {
        if (!regionAt(tenths).holds(x))
            return tenths;
    }
    return std::nullopt;
}

const QString Refused = QString::fromUtf8(" Observationen SKAL ligge uden for 50% midterområdet ");

// Checks one reading of x against the plain reading; returns false on the
// first difference so that a sweep stops at it.
bool readingIsRight(int n, double p, int x)
{
    SCOPED_TRACE(::testing::Message() << "n = " << n << ", p = " << p << ", x = " << x);
    const QString typed = QString::number(x);
    Unit2::FirstReading = true;
    const Unit2::MemoResult result = Unit2::LargestMiddleWithout(typed);
    const std::optional<int> expected = largestLevelWithout(x);
    const bool insideHalf = x != 0 && Unit2::Mid50Low <= x && x <= Unit2::Mid50High;
    if (insideHalf || !expected) {
        EXPECT_EQ(result.Message, Refused);
        EXPECT_TRUE(result.Lines.isEmpty());
        EXPECT_TRUE(Unit2::FirstReading);
        return !::testing::Test::HasFailure();
    }
    const Region r = regionAt(*expected);
    EXPECT_FALSE(r.holds(x));
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_EQ(result.Lines,
              (QStringList{QStringLiteral(" "), QStringLiteral(" Observation: ") + typed + QStringLiteral("  Største midter-"),
                           QStringLiteral(" område uden ") + typed + QStringLiteral(": ")
                               + formatFixed(*expected / 10.0, 4, 1) + QStringLiteral("%: ") + QString::number(r.a)
                               + QStringLiteral("..") + QString::number(r.b)}));
    EXPECT_FALSE(Unit2::FirstReading);
    return !::testing::Test::HasFailure();
}

} // namespace

TEST(LargestMiddleWithout, SmallRegionsThatHoldTheObservationAreSkipped)
{
    // Three red-ball shares where the 0.1 % region holds a count that the
    // 50 % region leaves out, so the first step alone cannot decide.
    struct Case {
        int n;
        double p;
        int x;
    };
    for (const Case c : {Case{100, 0.009, 2}, Case{3, 0.3, 2}, Case{1000, 0.0009, 2}}) {
        useModel(c.n, c.p);
        ASSERT_TRUE(regionAt(1).holds(c.x));
        ASSERT_FALSE(regionAt(500).holds(c.x));
        EXPECT_TRUE(readingIsRight(c.n, c.p, c.x));
    }
}

TEST(LargestMiddleWithout, ZeroGetsTheLargestRegionWithoutItWhenOneExists)
{
    // n = 3, p = 0.3: the 50 % region 0..1 holds 0, but below about 31 % the
    // region is 1..2.
    useModel(3, 0.3);
    EXPECT_TRUE(regionAt(500).holds(0));
    EXPECT_TRUE(readingIsRight(3, 0.3, 0));
    EXPECT_TRUE(Unit2::LargestMiddleWithout(QStringLiteral("0")).Message.isEmpty());
}

TEST(LargestMiddleWithout, SweepOfModelsNeverReportsARegionHoldingTheObservation)
{
    // Every n from 2 to 30 and every fifth n to 200; shares in steps of 0.001,
    // every eleventh one; the counts just outside the 50 % region, and 0.
    for (int n = 2; n <= 200; n += n < 30 ? 1 : 5) {
        for (int j = 1; j <= 999; j += 11) {
            const double p = j / 1000.0;
            useModel(n, p);
            const int low = Unit2::Mid50Low - 1;
            const int high = Unit2::Mid50High + 1;
            for (int x : {low, high, 0}) {
                if (x < 0 || x > n)
                    continue;
                ASSERT_TRUE(readingIsRight(n, p, x));
            }
        }
    }
}

TEST(LargestMiddleWithout, LargeModelsWithSharesAtTheEnds)
{
    // Observations just outside the 50 % region lie in every larger region,
    // so the reading walks half the levels; and both ends of the range.
    struct Model {
        int n;
        double p;
    };
    for (const Model m : {Model{98135, 0.99}, Model{50000, 0.9999}, Model{100000, 0.5}, Model{100000, 0.0001}}) {
        useModel(m.n, m.p);
        for (int x : {Unit2::Mid50Low - 1, Unit2::Mid50High + 1, 0, m.n}) {
            if (x < 0 || x > m.n)
                continue;
            ASSERT_TRUE(readingIsRight(m.n, m.p, x));
        }
    }
}
