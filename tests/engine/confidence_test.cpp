// The confidence scan: its fixed points, its agreement with exact
// Clopper-Pearson limits, and its agreement with the step-by-step scan.
#include "erkl.h"
#include "exactbinomial.h"
#include "nearly.h"
#include "straightconfscan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

using namespace Erkl;

namespace {

struct Limits {
    double lower = -1;
    double upper = -1;
};

using ScanFunction = void (*)(double &, double &, double);

// One limit search as the Konfidens table makes it.
Limits scan(ScanFunction how, int n, int x, double level, int decimals)
{
    SampleSize = n;
    SampleSizeReal = n;
    ObservedCount = x;
    ObservedCountOrig = x;
    ConfDecimals = decimals;
    Limits limits;
    how(limits.lower, limits.upper, level);
    return limits;
}

Limits engineScan(int n, int x, double level, int decimals = 3)
{
    return scan(&ConfidenceLimits, n, x, level, decimals);
}

// The table entries -1..n, bit for bit.
std::vector<double> tableCopy(int n)
{
    std::vector<double> copy;
    for (int k = -1; k <= n; ++k)
        copy.push_back(BinCdf[k]);
    return copy;
}

int firstDifference(const std::vector<double> &x, const std::vector<double> &y)
{
    for (std::size_t i = 0; i < x.size(); ++i)
        if (std::memcmp(&x[i], &y[i], sizeof(double)) != 0)
            return static_cast<int>(i) - 1;
    return -2;
}

} // namespace

TEST(ConfidenceLimits, NoRedBallGivesLowerExactlyZero)
{
    for (int n : {5, 40, 1000, 20000}) {
        for (double level : ConfLevels) {
            const Limits limits = engineScan(n, 0, level);
            EXPECT_EQ(limits.lower, 0.0) << "n = " << n << ", level = " << level;
            EXPECT_GE(limits.upper, 0.0);
            EXPECT_EQ(ObservedCount, 0);
        }
    }
}

TEST(ConfidenceLimits, AllRedGivesUpperExactlyOne)
{
    for (int n : {5, 40, 1000, 20000}) {
        for (double level : ConfLevels) {
            const Limits limits = engineScan(n, n, level);
            EXPECT_EQ(limits.upper, 1.0) << "n = " << n << ", level = " << level;
            EXPECT_LE(limits.lower, 1.0);
            EXPECT_EQ(ObservedCount, 0) << "the count is scanned mirrored";
            EXPECT_EQ(ObservedCountOrig, n);
        }
    }
}

TEST(ConfidenceLimits, CountAndItsComplementMirror)
{
    for (int n : {5, 6, 31, 200, 4001}) {
        for (int x : {0, 1, 2, n / 3, n / 2, n / 2 + 1}) {
            for (double level : {0.5, 0.95, 0.99}) {
                const Limits direct = engineScan(n, x, level);
                const Limits mirrored = engineScan(n, n - x, level);
                SCOPED_TRACE(::testing::Message() << "n = " << n << ", x = " << x << ", level = " << level);
                EXPECT_TRUE(Nearly(direct.lower, 1.0 - mirrored.upper, 1e-15));
                EXPECT_TRUE(Nearly(direct.upper, 1.0 - mirrored.lower, 1e-15));
                EXPECT_LE(direct.lower, direct.upper);
            }
        }
    }
}

TEST(ConfidenceLimits, LeavesTheLastShareScannedAndItsTable)
{
    const Limits limits = engineScan(500, 120, 0.9);
    // The scan ends one grid step past the interval, with that table built.
    EXPECT_TRUE(Nearly(Proportion, limits.upper + 0.001, 1e-12));
    const std::vector<double> left = tableCopy(500);
    double p = Proportion;
    BuildBinCdf(500, p);
    EXPECT_EQ(left, tableCopy(500));
    EXPECT_EQ(SampleSize, 500);
    EXPECT_EQ(ObservedCount, 120);
}

TEST(ConfidenceLimits, FourDecimalsRefineTheGrid)
{
    const Limits coarse = engineScan(3000, 300, 0.95, 3);
    const Limits fine = engineScan(3000, 300, 0.95, 4);
    EXPECT_TRUE(Nearly(fine.lower, coarse.lower, 0.001));
    EXPECT_TRUE(Nearly(fine.upper, coarse.upper, 0.001));
    EXPECT_NE(fine.lower, coarse.lower);
    // The fine limits lie on the 0.0001 grid.
    EXPECT_TRUE(Nearly(fine.lower * 10000, std::nearbyint(fine.lower * 10000), 1e-6));
    EXPECT_TRUE(Nearly(fine.upper * 10000, std::nearbyint(fine.upper * 10000), 1e-6));
}

TEST(ConfidenceLimits, CountBelowTheFirstGridShareCollapsesTheInterval)
{
    // One red ball among 20000: every region on the 0.001 grid lies above 1,
    // so the interval is never entered and collapses onto 0.
    const Limits coarse = engineScan(20000, 1, 0.95, 3);
    EXPECT_EQ(coarse.lower, 0.0);
    EXPECT_EQ(coarse.upper, 0.0);
    // The Konfidens table then asks for four decimals, which find it.
    const Limits fine = engineScan(20000, 1, 0.95, 4);
    EXPECT_EQ(fine.lower, 0.0001);
    EXPECT_GT(fine.upper, fine.lower);
    // Mirrored, the collapsed interval sits at 1.
    const Limits top = engineScan(20000, 19999, 0.95, 3);
    EXPECT_EQ(top.lower, 1.0);
    EXPECT_EQ(top.upper, 1.0);
}

// ---------------------------------------------------------------------------
// Against Clopper-Pearson limits from the exact distribution.
//
// Scanned on the smaller count x (x <= n/2), the lower limit is the first grid
// share p whose table has P(X <= x - 1) <= 1 - h (h = alpha/2): up to the
// table's dropped mass D that is P(X >= x) >= h, so the limit lies between the
// exact limit for h - D and one grid step past that for h + D. The upper limit
// is the last grid share with P(X <= x) > h in the table. The one exception is
// the rule that a region holds at least two counts: where the natural region
// would be the count x - 1 alone, x is taken in with it and the lower limit
// comes early.

namespace {

constexpr long double DroppedMass = 5e-5L;
constexpr long double Rounding = 1e-12L;

struct ScanSpaceLimits {
    int x;         // the count scanned
    double lower;  // its limits, before any reflection
    double upper;
};

ScanSpaceLimits inScanSpace(int n, int x, Limits limits)
{
    if (n / 2 < x)
        return {n - x, 1.0 - limits.upper, 1.0 - limits.lower};
    return {x, limits.lower, limits.upper};
}

} // namespace

class ClopperPearson : public ::testing::TestWithParam<int> {};

TEST_P(ClopperPearson, LimitsWithinOneGridStep)
{
    const int n = GetParam();
    const ExactBinomial::LogFactorials lf(n);
    const long double step = 0.001L;
    int widened = 0;
    for (int x : {0, 1, 2, n / 2, n - 1, n}) {
        for (double level : ConfLevels) {
            SCOPED_TRACE(::testing::Message() << "n = " << n << ", x = " << x << ", level = " << level);
            const double h = (1.0 - level) / 2;
            const ScanSpaceLimits s = inScanSpace(n, x, engineScan(n, x, level));

            const bool entered = s.x == 0 || s.lower > 0;
            if (!entered) {
                // Collapsed: the whole exact interval lies below the first grid share.
                EXPECT_EQ(s.upper, 0.0);
                EXPECT_LT(ExactBinomial::UpperLimit(lf, s.x, h + DroppedMass), step + Rounding);
                continue;
            }

            // Upper limit (the count is at most n/2, so it ends below 1).
            EXPECT_LT(s.upper, ExactBinomial::UpperLimit(lf, s.x, h - DroppedMass) + Rounding);
            EXPECT_GE(s.upper + step, ExactBinomial::UpperLimit(lf, s.x, h + DroppedMass) - Rounding);

            if (s.x == 0) {
                EXPECT_EQ(s.lower, 0.0);
                continue;
            }
            EXPECT_LT(s.lower, ExactBinomial::LowerLimit(lf, s.x, h + DroppedMass) + step + Rounding);

            // Does the two-count rule put x into the region at the lower limit?
            SampleSizeReal = n;
            double p = s.lower;
            BuildBinCdf(n, p);
            int a = 0;
            int b = 0;
            MiddleRegion(a, b, 1.0 - level);
            ASSERT_LE(a, s.x);
            ASSERT_GE(b, s.x);
            const bool forced = a == s.x - 1 && ExactBinomial::UpperTail(lf, s.x, s.lower) < h;
            if (!forced) {
                EXPECT_GE(s.lower, ExactBinomial::LowerLimit(lf, s.x, h - DroppedMass) - Rounding);
                continue;
            }
            // Widened: the natural region is x - 1 alone, and x is in only as its
            // second count. That happens only for one red ball (or n - 1), where
            // the natural region is the count 0 alone; the limit is then the
            // first grid share, below the exact limit.
            ++widened;
            EXPECT_EQ(s.x, 1);
            EXPECT_EQ(b, a + 1);
            EXPECT_GT(BinCdf[a], 1.0L - h) << "x - 1 alone would hold the region";
            EXPECT_TRUE(Nearly(s.lower, 0.001, 1e-15));
            EXPECT_LT(s.lower, ExactBinomial::LowerLimit(lf, s.x, h));
        }
    }
    // Small samples always have such cases, large ones none.
    if (n <= 20) {
        EXPECT_GT(widened, 0);
    }
    if (n >= 2000) {
        EXPECT_EQ(widened, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleSizes, ClopperPearson, ::testing::Values(5, 6, 12, 20, 57, 400, 2000, 20000));

// ---------------------------------------------------------------------------
// Against the step-by-step scan: the same limits, the same mirrored count, the
// same last share and the same table afterwards, bit for bit.

namespace {

struct Outcome {
    Limits limits;
    int observed = 0;
    double proportion = 0;
    std::vector<double> table;
};

Outcome outcomeOf(ScanFunction how, int n, int x, double level, int decimals)
{
    BinCdf.fill(-1, MaxTableSize, 1.0);
    Outcome o;
    o.limits = scan(how, n, x, level, decimals);
    o.observed = ObservedCount;
    o.proportion = Proportion;
    o.table = tableCopy(n);
    return o;
}

void expectSameScan(int n, int x, double level, int decimals)
{
    SCOPED_TRACE(::testing::Message() << "n = " << n << ", x = " << x << ", level = " << level
                                      << ", decimals = " << decimals);
    const Outcome fast = outcomeOf(&ConfidenceLimits, n, x, level, decimals);
    const Outcome straight = outcomeOf(&StraightScan::ConfidenceLimits, n, x, level, decimals);
    EXPECT_EQ(fast.limits.lower, straight.limits.lower);
    EXPECT_EQ(fast.limits.upper, straight.limits.upper);
    EXPECT_EQ(fast.observed, straight.observed);
    EXPECT_EQ(fast.proportion, straight.proportion);
    EXPECT_EQ(firstDifference(fast.table, straight.table), -2) << "tables differ at this entry";
}

std::vector<int> countsFor(int n)
{
    std::vector<int> counts;
    for (int x : {0, 1, 2, 3, n / 10, n / 2 - 1, n / 2, n / 2 + 1, n - 2, n - 1, n})
        if (x >= 0 && x <= n && (counts.empty() || counts.back() < x))
            counts.push_back(x);
    return counts;
}

} // namespace

class SameAsStraightScan : public ::testing::TestWithParam<int> {};

TEST_P(SameAsStraightScan, ThreeDecimals)
{
    const int n = GetParam();
    for (int x : countsFor(n))
        for (double level : ConfLevels)
            expectSameScan(n, x, level, 3);
}

INSTANTIATE_TEST_SUITE_P(SampleSizes, SameAsStraightScan, ::testing::Values(5, 8, 13, 200, 1001, 7000, 20000));

TEST(SameAsStraightScan, FourDecimals)
{
    for (int n : {5, 13, 200, 1001}) {
        for (int x : countsFor(n))
            for (double level : {0.5, 0.95, 0.99})
                expectSameScan(n, x, level, 4);
    }
    for (int x : {1, 2, 40, 1999})
        expectSameScan(20000, x, 0.95, 4);
}

// Counts in the gaps of the 0.001 grid at the largest size: no grid share
// has them in its 50 % region, so the scan crosses the whole grid; with
// their mirrors, and on the finer grid too.
TEST(SameAsStraightScan, CountsNoGridShareHolds)
{
    const int n = 20000;
    for (int x : {1, 16, 24, 92, 131, 170}) {
        expectSameScan(n, x, 0.5, 3);
        expectSameScan(n, n - x, 0.5, 3);
    }
    for (double level : ConfLevels)
        expectSameScan(n, 16, level, 3);
    expectSameScan(n, 16, 0.5, 4);
    expectSameScan(n, n - 150, 0.5, 4);
}

TEST(SameAsStraightScan, RandomCountsOfLargeSamples)
{
    // Seeded sizes from a thousand balls up and counts anywhere, every level.
    std::mt19937 random(14);
    for (int i = 0; i < 8; ++i) {
        const int n = std::uniform_int_distribution<int>(1000, 20000)(random);
        const int x = std::uniform_int_distribution<int>(0, n)(random);
        for (double level : ConfLevels)
            expectSameScan(n, x, level, 3);
    }
}
