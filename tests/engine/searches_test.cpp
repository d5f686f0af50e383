// Middle regions, the sample-size search and the count searches of the test
// design.
#include "erkl.h"
#include "straightsamplesize.h"
#include "textnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

using namespace Erkl;

namespace {

struct Region {
    int a = -1;
    int b = -1;
};

Region middleRegionOf(int n, double share, double alpha)
{
    SampleSizeReal = n;
    double p = share;
    BuildBinCdf(n, p);
    Region r;
    MiddleRegion(r.a, r.b, alpha);
    return r;
}

// b/n - a/n with each share rounded to double as the program stores it.
long double widthOf(Region r, int n)
{
    return static_cast<long double>(static_cast<double>(static_cast<long double>(r.b) / n))
           - static_cast<double>(static_cast<long double>(r.a) / n);
}

bool fits(int n, double share, double level, double width)
{
    return widthOf(middleRegionOf(n, share, 1.0 - level), n) <= width;
}

std::vector<double> tableCopy(int n)
{
    std::vector<double> copy;
    for (int k = -1; k <= n; ++k)
        copy.push_back(BinCdf[k]);
    return copy;
}

int setUpSampleSizeSearch(double share, double level, double width)
{
    BoxProportion = share;
    Proportion = share;
    MiddleChance = level;
    MiddleWidth = width;
    InputCancelled = false;
    return SampleSizeForWidth();
}

} // namespace

TEST(MiddleRegion, KnownRegions)
{
    struct Case {
        int n;
        double p;
        double alpha;
        int a;
        int b;
    };
    for (const Case c : {
             Case{10, 0.5, 0.05, 2, 8},
             Case{10, 0.001, 0.05, 0, 1},       // one count holds enough; the region still takes two
             Case{10, 0.9999, 0.05, 10, 10},    // all balls red: the region is n alone
             Case{1, 0.5, 0.05, 0, 1},
             Case{1, 0.9, 0.5, 1, 1},
             Case{100, 0.5, 0.01, 37, 63},
         }) {
        const Region r = middleRegionOf(c.n, c.p, c.alpha);
        EXPECT_EQ(r.a, c.a) << "n = " << c.n << ", p = " << c.p << ", alpha = " << c.alpha;
        EXPECT_EQ(r.b, c.b) << "n = " << c.n << ", p = " << c.p << ", alpha = " << c.alpha;
    }
}

TEST(MiddleRegion, TailsStayWithinHalfAlpha)
{
    for (int n : {2, 7, 60, 999, 20000}) {
        for (double p : {0.0001, 0.02, 0.3, 0.5, 0.81, 0.9999}) {
            for (double level : ConfLevels) {
                const double alpha = 1.0 - level;
                const double h = alpha / 2;
                const Region r = middleRegionOf(n, p, alpha);
                SCOPED_TRACE(::testing::Message() << "n = " << n << ", p = " << p << ", level = " << level);
                ASSERT_GE(r.a, 0);
                ASSERT_LE(r.b, n);
                EXPECT_LE(BinCdf[r.a - 1], h);
                if (r.a < n) {
                    EXPECT_GT(BinCdf[r.a], h);
                    EXPECT_GE(r.b, r.a + 1) << "the region holds at least two counts";
                    EXPECT_TRUE(r.b == n || BinCdf[r.b] > 1.0L - h);
                    EXPECT_TRUE(r.b == r.a + 1 || BinCdf[r.b - 1] <= 1.0L - h);
                } else {
                    EXPECT_EQ(r.b, n);
                }
            }
        }
    }
}

// The regions of every level from 99.9 % down to 0.1 % in steps of 0.1, found
// one from the other, against MiddleRegion on its own; tables up to the
// largest, shares at both ends, and a last level that rises again.
TEST(NarrowingMiddleRegions, SameRegionsAsMiddleRegionAtEveryLevel)
{
    struct Model {
        int n;
        double p;
    };
    for (const Model m : {Model{1, 0.5}, Model{2, 0.3}, Model{3, 0.999}, Model{10, 0.5}, Model{57, 0.0001},
                          Model{1000, 0.0009}, Model{50000, 0.9999}, Model{98135, 0.99}, Model{100000, 0.5},
                          Model{100000, 0.0001}, Model{100000, 0.9999}}) {
        SampleSizeReal = m.n;
        double p = m.p;
        BuildBinCdf(m.n, p);
        NarrowingMiddleRegions regions;
        for (int tenths : {999, 998, 990, 975, 900, 500, 499, 100, 10, 2, 1, 950}) {
            Region expected;
            MiddleRegion(expected.a, expected.b, 1.0 - tenths / 1000.0);
            Region found;
            regions.regionAt(1.0 - tenths / 1000.0, found.a, found.b);
            ASSERT_EQ(found.a, expected.a) << "n = " << m.n << ", p = " << m.p << ", level = " << tenths;
            ASSERT_EQ(found.b, expected.b) << "n = " << m.n << ", p = " << m.p << ", level = " << tenths;
        }
    }
}

TEST(NarrowingMiddleRegions, AnyTableGivesWhatMiddleRegionGives)
{
    // Entries that fall and rise again: the regions still match level by level.
    SampleSizeReal = 8;
    const std::vector<double> entries{0.0, 0.3, 0.1, 0.6, 0.99, 0.4, 0.999, 0.7, 1.0};
    for (int k = 0; k <= 8; ++k)
        BinCdf[k] = entries[static_cast<std::size_t>(k)];
    BinCdf[-1] = 0.0;
    NarrowingMiddleRegions regions;
    for (int tenths = 999; tenths >= 1; --tenths) {
        Region expected;
        MiddleRegion(expected.a, expected.b, 1.0 - tenths / 1000.0);
        Region found;
        regions.regionAt(1.0 - tenths / 1000.0, found.a, found.b);
        ASSERT_EQ(found.a, expected.a) << "level = " << tenths;
        ASSERT_EQ(found.b, expected.b) << "level = " << tenths;
    }
}

TEST(SampleSizeForWidth, ResultIsTheLowerEndOfTheFittingRun)
{
    for (double share : {0.5, 0.1, 0.02, 0.87, 0.9999}) {
        for (double level : {0.5, 0.95, 0.999}) {
            for (double width : {0.5, 0.1, 0.03, 0.02}) {
                SCOPED_TRACE(::testing::Message() << "p = " << share << ", level = " << level << ", w = " << width);
                const int n = setUpSampleSizeSearch(share, level, width);
                ASSERT_FALSE(InputCancelled);
                ASSERT_GE(n, 1);
                ASSERT_LE(n, MaxTableSize);
                EXPECT_EQ(SampleSizeReal, n);

                // The table and the shares belong to the result.
                const std::vector<double> left = tableCopy(n);
                const Region r = middleRegionOf(n, share, 1.0 - level);
                EXPECT_EQ(left, tableCopy(n));
                EXPECT_EQ(MiddleLowShare, static_cast<double>(static_cast<long double>(r.a) / n));
                EXPECT_EQ(MiddleHighShare, static_cast<double>(static_cast<long double>(r.b) / n));
                EXPECT_EQ(LowText, formatFixed(MiddleLowShare, 6, 3));
                EXPECT_EQ(HighText, formatFixed(MiddleHighShare, 5, 3));
                EXPECT_LE(widthOf(r, n), width);
                if (n > 1) {
                    EXPECT_FALSE(fits(n - 1, share, level, width)) << "n - 1 fits as well";
                }

                // Every size from the result up to the first fitting size at
                // or above the normal estimate fits.
                const long double z = NormalQuantile(level / 2 + 0.5);
                const double e = static_cast<double>(std::sqrt((1 - static_cast<long double>(share)) * share) * z * 2 / width);
                int m = std::max(1, static_cast<int>(std::nearbyint(static_cast<long double>(e) * e)));
                while (m <= MaxTableSize && !fits(m, share, level, width))
                    ++m;
                ASSERT_LE(n, m);
                for (int k = n; k <= m; ++k)
                    ASSERT_TRUE(fits(k, share, level, width)) << "size " << k;
            }
        }
    }
}

TEST(SampleSizeForWidth, EveryBallRedFitsFromOneBall)
{
    // With so large a share the region of a single ball is that ball alone.
    for (double share : {0.9, 0.999, 0.9999}) {
        const int n = setUpSampleSizeSearch(share, 0.5, 0.5);
        EXPECT_EQ(n, 1) << share;
        EXPECT_FALSE(InputCancelled);
        EXPECT_EQ(MiddleLowShare, 1.0);
        EXPECT_EQ(MiddleHighShare, 1.0);
        EXPECT_EQ(LowText, " 1.000");
        EXPECT_EQ(HighText, "1.000");
    }
}

TEST(SampleSizeForWidth, KnownResultAndTexts)
{
    // The estimate is 384. The exact regions at 95 %: 172..211 at 383 (0.1018
    // wide), 173..211 at 384 (0.0990), 173..212 at 385 (0.1013).
    const int n = setUpSampleSizeSearch(0.5, 0.95, 0.1);
    EXPECT_EQ(n, 384);
    EXPECT_EQ(LowText, " 0.451");
    EXPECT_EQ(HighText, "0.549");
}

TEST(SampleSizeForWidth, EstimateBeyondTheTableChangesNoTable)
{
    BinCdf.fill(-1, MaxTableSize, 0.125);
    for (double width : {0.005, 0.001}) {
        const int n = setUpSampleSizeSearch(0.5, 0.95, width);
        EXPECT_TRUE(InputCancelled);
        const double estimate = std::pow(2 * 0.5 * 1.959963985 / width, 2);
        EXPECT_NEAR(n, estimate, estimate * 1e-5);
        EXPECT_GT(n, MaxTableSize);
    }
    for (int k : {-1, 0, 1, 5000, MaxTableSize})
        EXPECT_EQ(BinCdf[k], 0.125) << k;
}

TEST(SampleSizeForWidth, RunPastTheTableIsReportedAsTooLarge)
{
    // The estimate lies inside the table, the first fitting size beyond it.
    const double width = 0.00213292;
    const long double z = NormalQuantile(0.75);
    const double e = static_cast<double>(std::sqrt(0.25L) * z * 2 / width);
    ASSERT_LE(std::nearbyint(static_cast<long double>(e) * e), MaxTableSize);
    ASSERT_FALSE(fits(MaxTableSize, 0.5, 0.5, width));
    const int n = setUpSampleSizeSearch(0.5, 0.5, width);
    EXPECT_TRUE(InputCancelled);
    EXPECT_EQ(n, MaxTableSize + 1);
}

TEST(SampleSizeForWidth, NormalEstimateNearTheTableLimit)
{
    const int n = setUpSampleSizeSearch(0.5, 0.95, 0.00653);
    EXPECT_FALSE(InputCancelled);
    EXPECT_GT(n, 85000);
    EXPECT_LE(n, MaxTableSize);
    EXPECT_TRUE(fits(n, 0.5, 0.95, 0.00653));
    EXPECT_FALSE(fits(n - 1, 0.5, 0.95, 0.00653));
}

TEST(CountForChance, ResultsReachTheChanceAndStayInRange)
{
    for (double n : {5.0, 10.0, 57.0, 5001.0, 100000.0, 3e6}) {
        for (double p : {0.0001, 0.01, 0.05, 0.3, 0.5, 0.9, 0.999}) {
            for (double chance : {0.001, 0.025, 0.1, 0.5, 0.75, 0.95, 0.999}) {
                SCOPED_TRACE(::testing::Message() << "n = " << n << ", p = " << p << ", chance = " << chance);
                SampleSizeReal = n;
                Proportion = p;
                auto P = [&](double c) { return RangeProbability(0, c, p); };

                const double lower = LowerCountForChance(chance);
                ASSERT_EQ(lower, std::trunc(lower));
                ASSERT_GE(lower, 0);
                ASSERT_LE(lower, n);
                EXPECT_GE(P(lower), chance);
                if (lower > 0) {
                    EXPECT_LT(P(lower - 1), chance);
                }

                const double upper = UpperCountForChance(chance);
                ASSERT_EQ(upper, std::trunc(upper));
                ASSERT_GE(upper, 0);
                ASSERT_LE(upper, n);
                EXPECT_GE(P(upper), chance);
                if (upper > 0) {
                    EXPECT_LT(P(upper - 1), chance);
                }
                EXPECT_EQ(Proportion, p);
                EXPECT_EQ(SampleSizeReal, n);
            }
        }
    }
}

TEST(CountForChance, SmallCountsNearZero)
{
    // The normal start lies at 1 here while one red ball already is too many
    // to reach the chance with none.
    SampleSizeReal = 10;
    Proportion = 0.1;
    EXPECT_EQ(LowerCountForChance(0.5), 1);
    EXPECT_EQ(UpperCountForChance(0.5), 1);
    // Here no red ball at all already reaches the chance.
    Proportion = 0.001;
    EXPECT_EQ(LowerCountForChance(0.5), 0);
    EXPECT_EQ(UpperCountForChance(0.5), 0);
}

TEST(CountForChance, SearchesFromFarStarts)
{
    // Starts far outside 0..n are pulled back to the ends.
    SampleSizeReal = 20;
    Proportion = 0.5;
    EXPECT_EQ(UpperCountForChance(1.0 - 1e-12), 20);
    EXPECT_EQ(LowerCountForChance(1e-12), 0);
    EXPECT_EQ(LowerCountForChance(1.0 - 1e-12), 20);
    EXPECT_EQ(UpperCountForChance(1e-12), 0);
}

TEST(CountForChance, AChanceMetExactlyIsReached)
{
    // At p = 0.5 and odd n the approximation gives exactly 0.5 at the count
    // below the middle, so that count is the smallest to reach 0.5.
    for (double n : {3.0, 5.0, 4999.0, 5001.0, 5005.0, 40005.0}) {
        SCOPED_TRACE(::testing::Message() << "n = " << n);
        SampleSizeReal = n;
        Proportion = 0.5;
        const double middle = (n - 1) / 2;
        ASSERT_EQ(RangeProbability(0, middle, 0.5), 0.5);
        ASSERT_LT(RangeProbability(0, middle - 1, 0.5), 0.5);
        EXPECT_EQ(LowerCountForChance(0.5), middle);
        EXPECT_EQ(UpperCountForChance(0.5), middle);
    }
}

TEST(CountForChance, SameCountAsAPlainScanFromZero)
{
    // The smallest count that reaches the chance, found by trying every count
    // from 0 up; no count reaching the chance gives n.
    for (double n : {4.0, 9.0, 60.0, 501.0, 5000.0, 20001.0}) {
        for (double p : {0.0003, 0.02, 0.25, 0.5, 0.61, 0.97}) {
            for (double chance : {1e-9, 0.01, 0.2, 0.5, 0.8, 0.99, 0.999999, 1.0, 1.5}) {
                SCOPED_TRACE(::testing::Message() << "n = " << n << ", p = " << p << ", chance = " << chance);
                SampleSizeReal = n;
                Proportion = p;
                double expected = 0;
                while (expected < n && RangeProbability(0, expected, p) < chance)
                    expected += 1;
                EXPECT_EQ(LowerCountForChance(chance), expected);
                EXPECT_EQ(UpperCountForChance(chance), expected);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Against the step-by-step search: the same size, region, texts, flags and
// last table, bit for bit.

namespace {

struct SearchOutcome {
    int n = 0;
    bool cancelled = false;
    double low = 0;
    double high = 0;
    double sizeReal = 0;
    QString lowText;
    QString highText;
    std::vector<double> table;
};

SearchOutcome searchWith(int (*search)(), double share, double level, double width)
{
    BinCdf.fill(-1, MaxTableSize, 0.5);
    LowText.clear();
    HighText.clear();
    BoxProportion = share;
    Proportion = share;
    MiddleChance = level;
    MiddleWidth = width;
    InputCancelled = false;
    SearchOutcome o;
    o.n = search();
    o.cancelled = InputCancelled;
    o.low = MiddleLowShare;
    o.high = MiddleHighShare;
    o.sizeReal = SampleSizeReal;
    o.lowText = LowText;
    o.highText = HighText;
    if (!o.cancelled || o.n == MaxTableSize + 1)
        o.table = tableCopy(std::min(o.n, MaxTableSize));
    EXPECT_EQ(Proportion, share);
    return o;
}

void expectSameSearch(double share, double level, double width)
{
    SCOPED_TRACE(::testing::Message() << "p = " << share << ", level = " << level << ", width = " << width);
    const SearchOutcome fast = searchWith(&SampleSizeForWidth, share, level, width);
    const SearchOutcome straight = searchWith(&StraightSearch::SampleSizeForWidth, share, level, width);
    EXPECT_EQ(fast.n, straight.n);
    EXPECT_EQ(fast.cancelled, straight.cancelled);
    EXPECT_EQ(fast.low, straight.low);
    EXPECT_EQ(fast.high, straight.high);
    EXPECT_EQ(fast.sizeReal, straight.sizeReal);
    EXPECT_EQ(fast.lowText, straight.lowText);
    EXPECT_EQ(fast.highText, straight.highText);
    EXPECT_TRUE(fast.table == straight.table) << "the last tables differ";
}

} // namespace

TEST(SampleSizeForWidth, SameAsTheStepByStepSearch)
{
    // The search that tries the most sizes, its mirror, sizes near and past
    // the table's end, both ends of the share range, every level's extremes.
    struct Case {
        double share;
        double level;
        double width;
    };
    for (const Case c : {Case{0.4988, 0.5, 0.002191}, Case{0.5012, 0.5, 0.002191}, Case{0.5, 0.95, 0.00653},
                         Case{0.5, 0.999, 0.0214}, Case{0.5, 0.95, 0.0062}, Case{0.3, 0.75, 0.01},
                         Case{0.0001, 0.95, 0.001}, Case{0.9999, 0.999, 0.001}, Case{0.9999, 0.5, 0.5},
                         Case{0.01, 0.999, 0.004}, Case{0.99, 0.5, 0.001}, Case{0.1234, 0.8765, 0.0123},
                         Case{0.5, 0.5, 0.5}, Case{0.7, 0.9, 0.003}})
        expectSameSearch(c.share, c.level, c.width);
}

TEST(SampleSizeForWidth, SameAsTheStepByStepSearchOverRandomInputs)
{
    // Seeded, so a difference shows again on the next run; widths spread
    // evenly in their logarithm, from sizes of a few balls to past the table.
    std::mt19937 random(20260);
    std::uniform_real_distribution<double> share(0.0001, 0.9999);
    std::uniform_real_distribution<double> level(0.5, 0.999);
    std::uniform_real_distribution<double> logWidth(std::log(0.003), std::log(0.5));
    for (int i = 0; i < 40; ++i) {
        const double p = share(random);
        const double c = level(random);
        expectSameSearch(p, c, std::exp(logWidth(random)));
    }
}
