// The normal distribution, the normal approximation to the binomial and the
// exact cumulative table.
#include "erkl.h"
#include "exactbinomial.h"
#include "nearly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace Erkl;

namespace {

// The standard normal distribution function from the C library.
long double referenceCdf(long double x)
{
    // Standard normal distribution function written as erfc(−x/√2)/2, which keeps full relative
    // precision in the lower tail, where 1 + erf(x) would cancel to zero.
    return 0.5L * std::erfc(-x / std::sqrt(2.0L));
}

// Its inverse by bisection.
long double referenceQuantile(long double P)
{
    // At ±40 the reference function is 0 and 1 to long double precision, so every P strictly
    // between them lies in this bracket; 200 halvings of a width of 80 go far past long double
    // resolution.
    long double lo = -40;
    long double hi = 40;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        if (referenceCdf(mid) < P)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

} // namespace

TEST(NormalCdf, CentreIsExactlyOneHalf)
{
    // Both signed zeros must give exactly one half.
    EXPECT_EQ(NormalCdf(0.0), 0.5);
    EXPECT_EQ(NormalCdf(-0.0), 0.5);
}

TEST(NormalCdf, FarTailsAreExactlyZeroAndOne)
{
    for (double x : {6.0, 6.0000001, 7.5, 40.0, 1e300, std::numeric_limits<double>::infinity()}) {
        EXPECT_EQ(NormalCdf(x), 1.0) << x;
        EXPECT_EQ(NormalCdf(-x), 0.0) << x;
    }
    // Just inside the cut the value is below 1 but within the formula's error.
    EXPECT_LT(NormalCdf(5.999), 1.0);
    EXPECT_GT(NormalCdf(5.999), 1.0 - 1e-7);
}

TEST(NormalCdf, IsSymmetricAndWithinTheFormulasError)
{
    for (double x = 0.0; x < 6.5; x += 0.0625) {
        const double up = NormalCdf(x);
        // The negative side must equal, bit for bit, the complement of the positive side taken in
        // long double and rounded to double. The step 0.0625 is a power of two, so every x from 0
        // to 6.4375 is exact and both signs test the same point.
        EXPECT_EQ(NormalCdf(-x), static_cast<double>(1.0L - up)) << x;
        EXPECT_TRUE(Nearly(up, static_cast<double>(referenceCdf(x)), 1.5e-7)) << "x = " << x;
        EXPECT_TRUE(Nearly(NormalCdf(-x), static_cast<double>(referenceCdf(-x)), 1.5e-7)) << "x = " << -x;
    }
}

TEST(NormalCdf, NeverDecreases)
{
    double previous = 0.0;
    // The step 0.001 is not exact in binary, so x drifts slightly, which does not matter for a
    // monotonicity check; ASSERT stops at the first fall instead of reporting thousands.
    for (double x = -7.0; x <= 7.0; x += 0.001) {
        const double value = NormalCdf(x);
        ASSERT_GE(value, previous) << x;
        previous = value;
    }
}

TEST(NormalQuantile, KnownValues)
{
    EXPECT_EQ(NormalQuantile(0.5), 0.0);
    EXPECT_TRUE(Nearly(NormalQuantile(0.975), 1.959963985, 1e-6));
    EXPECT_TRUE(Nearly(NormalQuantile(0.95), 1.644853627, 1e-6));
    EXPECT_TRUE(Nearly(NormalQuantile(0.75), 0.6744897502, 1e-6));
    EXPECT_TRUE(Nearly(NormalQuantile(0.995), 2.575829304, 1e-6));
}

TEST(NormalQuantile, IsSymmetricAndMatchesTheReference)
{
    // Both branches of the tail formula: r < 5 and r >= 5 (P below about 1.4e-11).
    for (double P : {1e-15, 1e-12, 1e-10, 1e-6, 0.0001, 0.001, 0.01, 0.025, 0.05, 0.074, 0.075, 0.076,
                     0.1, 0.25, 0.4, 0.4999, 0.5001}) {
        const double z = NormalQuantile(P);
        EXPECT_TRUE(Nearly(z, static_cast<double>(referenceQuantile(P)), 1e-6, 1e-6)) << "P = " << P;
        // 1 - P is only exact enough in double well away from the ends.
        if (P >= 1e-6) {
            // Near the ends 1 − P loses the tail: 1 − 1e-15 rounds to a neighbour about 1.1e-16
            // apart, an error of roughly 10 % in the tail probability, so the mirror is only
            // checked from 1e-6.
            EXPECT_TRUE(Nearly(NormalQuantile(1.0 - P), -z, 1e-9, 1e-9)) << "P = " << P;
        }
    }
}

TEST(NormalQuantile, InvertsNormalCdf)
{
    for (double P = 0.0005; P < 1.0; P += 0.0005)
        EXPECT_TRUE(Nearly(NormalCdf(NormalQuantile(P)), P, 1e-6)) << "P = " << P;
}

TEST(RangeProbability, WholeRangeIsExactlyOne)
{
    for (double n : {1.0, 2.0, 20.0, 333.0, 5000.0, 100000.0, 5e6}) {
        SampleSizeReal = n;
        for (double p : {0.0001, 0.001, 0.1, 0.3, 0.5, 0.77, 0.999, 0.9999})
            EXPECT_EQ(RangeProbability(0, n, p), 1.0) << "n = " << n << ", p = " << p;
    }
}

TEST(RangeProbability, EndsAgreeWithTheDistributionFunction)
{
    for (double n : {5.0, 20.0, 101.0, 7000.0}) {
        SampleSizeReal = n;
        for (double p : {0.01, 0.3, 0.5, 0.92}) {
            // The step max(1, floor(n/13)) gives about 13 lower ends: every count for n = 5, every
            // 538th for n = 7000.
            for (double a = 1; a < n; a += std::max(1.0, std::floor(n / 13))) {
                const double Fbelow = RangeProbability(0, a - 1, p);
                // The upper range must be exactly the long double complement of P(X ≤ a − 1),
                // rounded to double.
                EXPECT_EQ(RangeProbability(a, n, p), static_cast<double>(1.0L - Fbelow))
                    << "n = " << n << ", p = " << p << ", a = " << a;
                for (double b = a; b < n; b += std::max(1.0, std::floor(n / 7))) {
                    const double Fb = RangeProbability(0, b, p);
                    EXPECT_TRUE(Nearly(RangeProbability(a, b, p), Fb - Fbelow, 1e-15))
                        << "n = " << n << ", p = " << p << ", " << a << ".." << b;
                }
            }
        }
    }
}

TEST(RangeProbability, IsCloseToTheExactDistribution)
{
    struct Case {
        int n;
        double p;
        double largestError;
    };
    // The allowed error grows as n·p·(1 − p) shrinks: 20·0.3·0.7 = 4.2 allows 4.5e-4,
    // 1000·0.02·0.98 = 19.6 allows 5e-4, while 5000·0.25 = 1250 allows only 1e-6.
    for (const Case c : {Case{20, 0.3, 0.00045}, Case{100, 0.5, 0.000004}, Case{1000, 0.02, 0.0005},
                         Case{5000, 0.5, 0.000001}}) {
        SampleSizeReal = c.n;
        const ExactBinomial::LogFactorials lf(c.n);
        const std::vector<long double> F = ExactBinomial::Cdf(lf, c.p);
        double largest = 0;
        for (int k = 0; k < c.n; ++k)
            largest = std::max(largest, std::fabs(RangeProbability(0, k, c.p) - static_cast<double>(F[k])));
        EXPECT_LE(largest, c.largestError) << "n = " << c.n << ", p = " << c.p;
    }
}

TEST(BuildBinCdf, ThreeBalls)
{
    double p = 0.4;
    BuildBinCdf(3, p);
    // The share is passed by reference and must come back unchanged.
    EXPECT_EQ(p, 0.4);
    EXPECT_EQ(BinCdf[-1], 0.0);
    // For p = 0.4: 0.6³ = 0.216, plus 3·0.4·0.36 = 0.432 gives 0.648, plus 3·0.16·0.6 = 0.288
    // gives 0.936, plus 0.064 gives 1.
    EXPECT_TRUE(Nearly(BinCdf[0], 0.216, 1e-15));
    EXPECT_TRUE(Nearly(BinCdf[1], 0.648, 1e-15));
    EXPECT_TRUE(Nearly(BinCdf[2], 0.936, 1e-15));
    EXPECT_TRUE(Nearly(BinCdf[3], 1.0, 1e-15));

    p = 0.6;
    BuildBinCdf(3, p);
    EXPECT_EQ(p, 0.6);
    // For p = 0.6 the same terms come in reverse order: 0.064, then 0.352, then 0.784, and the
    // last entry is exactly 1.
    EXPECT_TRUE(Nearly(BinCdf[0], 0.064, 1e-15));
    EXPECT_TRUE(Nearly(BinCdf[1], 0.352, 1e-15));
    EXPECT_TRUE(Nearly(BinCdf[2], 0.784, 1e-15));
    EXPECT_EQ(BinCdf[3], 1.0);
    // The full sum of the other colour stands at entry -1 as its complement.
    EXPECT_TRUE(Nearly(BinCdf[-1], 0.0, 1e-15));
    double other = 1.0 - 0.6;
    BuildBinCdf(3, other);
    const double fullSum = BinCdf[3];
    BuildBinCdf(3, p);
    // For a share above one half, entry −1 holds 1 minus the full sum of the table built for 1 −
    // p.
    EXPECT_EQ(BinCdf[-1], 1.0 - fullSum);
}

TEST(BuildBinCdf, LargeShareIsTheMirrorOfItsComplement)
{
    for (int n : {1, 2, 3, 20, 1000, 54321}) {
        for (double large : {0.5000001, 0.7, 0.95, 0.9999}) {
            double small = 1.0 - large;
            BuildBinCdf(n, small);
            std::vector<double> smallTable(static_cast<std::size_t>(n) + 1);
            for (int j = 0; j <= n; ++j)
                smallTable[static_cast<std::size_t>(j)] = BinCdf[j];

            double p = large;
            BuildBinCdf(n, p);
            EXPECT_EQ(p, large) << "the share is given back unchanged";
            EXPECT_EQ(BinCdf[n], 1.0);
            for (int j = 0; j < n; ++j)
                ASSERT_EQ(BinCdf[j], 1.0 - smallTable[static_cast<std::size_t>(n - 1 - j)])
                    << "n = " << n << ", p = " << large << ", j = " << j;
        }
    }
    // Against the decimal 0.3 the mirror of 0.7 holds up to rounding.
    double p3 = 0.3;
    BuildBinCdf(40, p3);
    std::vector<double> table3;
    for (int j = 0; j <= 40; ++j)
        table3.push_back(BinCdf[j]);
    // In double, 1.0 − 0.7 is 0.30000000000000004, not the decimal 0.3, so this mirror only holds
    // within 1e-13.
    double p7 = 0.7;
    BuildBinCdf(40, p7);
    EXPECT_EQ(p7, 0.7);
    for (int j = 0; j < 40; ++j)
        EXPECT_TRUE(Nearly(BinCdf[j], 1.0 - table3[static_cast<std::size_t>(39 - j)], 1e-13)) << j;
}

TEST(BuildBinCdf, TinyShare)
{
    double p = 0.001;
    BuildBinCdf(10, p);
    // 0.999¹⁰ ≈ 0.990045, and adding 10·0.001·0.999⁹ ≈ 0.00991 gives 0.999955.
    EXPECT_TRUE(Nearly(BinCdf[0], 0.990045, 1e-6));
    EXPECT_TRUE(Nearly(BinCdf[1], 0.999955, 1e-6));
    for (int k = 2; k <= 10; ++k)
        EXPECT_EQ(BinCdf[k], 1.0) << k;
}

TEST(BuildBinCdf, LargestTableHasExactZerosAndOnesAtBothEnds)
{
    double p = 0.5;
    BuildBinCdf(MaxTableSize, p);
    int lastZero = -1;
    // Entry −1 is 0, so the scan starts below the table and stops at the last of the leading exact
    // zeros.
    while (BinCdf[lastZero + 1] == 0.0)
        ++lastZero;
    int firstOne = MaxTableSize;
    while (BinCdf[firstOne - 1] == 1.0)
        --firstOne;
    EXPECT_NEAR(lastZero, 49366, 2);
    EXPECT_NEAR(firstOne, 50652, 2);
    for (int k = firstOne; k <= MaxTableSize; ++k)
        ASSERT_EQ(BinCdf[k], 1.0) << k;
}

TEST(BuildBinCdf, LeavesEntriesAboveNAlone)
{
    // The marker 7 shows that no entry above n is written, for a share below one half and for one
    // above it.
    BinCdf.fill(0, MaxTableSize, 7.0);
    double p = 0.3;
    BuildBinCdf(50, p);
    EXPECT_EQ(BinCdf[51], 7.0);
    EXPECT_EQ(BinCdf[MaxTableSize], 7.0);
    p = 0.8;
    BuildBinCdf(50, p);
    EXPECT_EQ(BinCdf[51], 7.0);
    EXPECT_EQ(BinCdf[50], 1.0);
}

TEST(BuildBinCdf, HypothesisBuildUsesTheHypothesisShare)
{
    for (double share : {0.2, 0.65}) {
        HypProportion = share;
        BuildHypothesisCdf(300);
        EXPECT_EQ(HypProportion, share);
        std::vector<double> hypothesisTable;
        for (int k = -1; k <= 300; ++k)
            hypothesisTable.push_back(BinCdf[k]);
        double p = share;
        BuildBinCdf(300, p);
        // The copy starts at entry −1, so entry k sits at position k + 1.
        for (int k = -1; k <= 300; ++k)
            ASSERT_EQ(BinCdf[k], hypothesisTable[static_cast<std::size_t>(k + 1)]) << k;
    }
}

TEST(BinCdfTableDeathTest, IndexOutsideTheTableStopsTheProgram)
{
    // In the threadsafe style, each death statement runs in a fresh execution of the test program
    // instead of a plain fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)BinCdf[-2], "outside");
    EXPECT_DEATH((void)BinCdf[MaxTableSize + 1], "outside");
    // Volatile makes the index a run-time value, so the range check is reached while the program
    // runs.
    volatile int farBelow = std::numeric_limits<int>::min();
    EXPECT_DEATH(BinCdf[farBelow] = 0.0, "outside");
    // The usable range of fill runs from −1 to MaxTableSize, both ends included, as shown further
    // down; one step past either end must stop the program.
    EXPECT_DEATH(BinCdf.fill(0, MaxTableSize + 1, 1.0), "outside");
    EXPECT_DEATH(BinCdf.fill(-2, 3, 1.0), "outside");
}

TEST(BinCdfTable, WholeIndexRangeIsUsable)
{
    BinCdf[-1] = 0.25;
    BinCdf[MaxTableSize] = 0.75;
    EXPECT_EQ(BinCdf[-1], 0.25);
    EXPECT_EQ(BinCdf[MaxTableSize], 0.75);
    BinCdf.fill(-1, MaxTableSize, 1.0);
    EXPECT_EQ(BinCdf[-1], 1.0);
    EXPECT_EQ(BinCdf[0], 1.0);
}
