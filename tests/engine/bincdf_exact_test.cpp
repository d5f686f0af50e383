// The exact table against the binomial distribution computed another way:
// each term from log-gamma, summed in long double.
#include "erkl.h"
#include "exactbinomial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Erkl;

namespace {

// The table leaves out a head of terms below e^-14 and the tail beyond the
// first sum above 0.99995; together less than this.
constexpr double DroppedMass = 5e-5;

class BinCdfAgainstExact : public ::testing::TestWithParam<int> {};

} // namespace

TEST_P(BinCdfAgainstExact, EveryEntryWithinTheDroppedMass)
{
    const int n = GetParam();
    const ExactBinomial::LogFactorials lf(n);
    for (double share : {0.0001, 0.01, 0.3, 0.5, 0.7, 0.99, 0.9999}) {
        SCOPED_TRACE(::testing::Message() << "n = " << n << ", p = " << share);
        double p = share;
        BuildBinCdf(n, p);
        ASSERT_EQ(p, share);
        const std::vector<long double> F = ExactBinomial::Cdf(lf, share);

        double largestError = 0;
        int worst = -1;
        for (int k = 0; k <= n; ++k) {
            const double error = std::fabs(BinCdf[k] - static_cast<double>(F[static_cast<std::size_t>(k)]));
            if (error > largestError) {
                largestError = error;
                worst = k;
            }
        }
        EXPECT_LE(largestError, DroppedMass) << "worst at k = " << worst;
        EXPECT_TRUE(std::fabs(BinCdf[-1]) <= 1e-15) << BinCdf[-1];

        for (int k = 1; k <= n; ++k)
            ASSERT_GE(BinCdf[k], BinCdf[k - 1]) << "the table decreases at k = " << k;

        if (share <= 0.5) {
            // Summed upward: after the first sum above 0.99995 every entry is 1.
            EXPECT_EQ(BinCdf[-1], 0.0);
            int first = 0;
            while (first <= n && !(BinCdf[first] > 0.99995))
                ++first;
            ASSERT_LE(first, n);
            for (int k = first + 1; k <= n; ++k)
                ASSERT_EQ(BinCdf[k], 1.0) << "k = " << k << ", first sum above 0.99995 at " << first;
        } else {
            // Summed from the top: below the last entry under 0.00005 every entry is 0.
            EXPECT_EQ(BinCdf[n], 1.0);
            int last = n;
            while (last >= 0 && !(BinCdf[last] < 0.00005))
                --last;
            for (int k = 0; k < last; ++k)
                ASSERT_EQ(BinCdf[k], 0.0) << "k = " << k << ", last entry below 0.00005 at " << last;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SampleSizes, BinCdfAgainstExact, ::testing::Values(1, 3, 10, 57, 1000, 12345, 100000));
