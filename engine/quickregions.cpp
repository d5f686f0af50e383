#include "quickregions.h"

#include "erkl.h"

#include <algorithm>
#include <cmath>

namespace Erkl {

namespace {

// Entries on either side of an answer must lie this far from the limit when
// the first term summed may not be the full build's first term kept.
constexpr double RegionMargin = 1e-5;

// With the same first term, the two tables part only by the drift of the full
// build's log terms and by rounding; answers then keep this many drifts away.
constexpr long double DriftsOfMargin = 8;

// ln k! below is off by less than this (about 2.5e-12 at 100000).
constexpr long double LogFactorialError = 1e-9L;

// Near 0 and 1 the two tables part by more than their sums do: the full build
// ends its sum once it passes 0.99995 and the quick one may end a term
// earlier or later, so an entry there may be 1 in one table and up to 0.00005
// short of it in the other (0 and 0.00005 mirrored). Limits keep eight times
// that away from either end.
constexpr double SmallestLimit = 0.0004;
constexpr double LargestLimit = 1.0 - SmallestLimit;

// ln k!, summed once up to the largest k asked and kept: the searches ask for
// thousands of sizes. Each of up to 100000 additions in extended precision
// rounds by at most 2^-64 of a sum below 1.1e6, far inside LogFactorialError.
long double logFactorial(int k)
{
    static std::vector<long double> sums{0.0L};
    while (static_cast<int>(sums.size()) <= k) {
        const auto next = static_cast<long double>(sums.size());
        sums.push_back(sums.back() + std::log(next));
    }
    return sums[static_cast<std::size_t>(k)];
}

} // namespace

double QuickRegions::at(int j) const
{
    return mirrored_ ? 1.0 - sums_[static_cast<std::size_t>(n_ - 1 - j - first_)]
                     : sums_[static_cast<std::size_t>(j - first_)];
}

bool QuickRegions::sumTerms(int n, double share)
{
    if (n < 1 || n > MaxTableSize || !(share > 0.0 && share < 1.0))
        return false;
    n_ = n;
    mirrored_ = share > 0.5;
    const long double p = mirrored_ ? 1.0 - share : share;
    const long double q = 1.0L - p;
    const long double logP = std::log(p);
    const long double logQ = std::log(q);
    const long double logNFactorial = logFactorial(n);
    auto logTerm = [&](int k) {
        return logNFactorial - logFactorial(k) - logFactorial(n - k) + k * logP + (n - k) * logQ;
    };
    // The terms rise up to the mode, where one is at least 1/(n + 1) > e^-14.
    int low = 0;
    int high = std::min(n, static_cast<int>(std::floor((n + 1) * p)));
    if (logTerm(high) < -14)
        return false;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (logTerm(mid) < -14)
            low = mid + 1;
        else
            high = mid;
    }
    first_ = low;

    // The full build steps its log term in double from n ln q: every step
    // rounds a value below 0.7 n + |ln(p/q)| + 20 in size. Where the exact log
    // terms on either side of e^-14 lie further from -14 than that drift,
    // the full build keeps the same first term, and the two tables then agree
    // to within the drift (as a share of each entry) plus rounding.
    const long double drift = n * (0.7L * n + std::fabs(logP - logQ) + 20) * 0x1p-53L + 3 * LogFactorialError;
    const bool sameFirstTerm
        = logTerm(first_) >= -14 + drift && (first_ == 0 || logTerm(first_ - 1) < -14 - drift);
    margin_ = sameFirstTerm ? static_cast<double>(DriftsOfMargin * drift) : RegionMargin;

    const double ratio = static_cast<double>(p / q);
    double term = static_cast<double>(std::exp(logTerm(first_)));
    double S = term;
    int k = first_;
    sums_.clear();
    while (k < n) {
        sums_.push_back(S);
        ++k;
        term *= static_cast<double>(n - k + 1) / k * ratio;
        S += term;
        if (S > 0.99995)
            break;
    }
    sums_.push_back(S);
    const int last = k;
    if (mirrored_) {
        lo_ = n - 1 - std::min(last, n - 1);
        hi_ = n - 1 - first_;
    } else {
        lo_ = first_;
        hi_ = std::min(last, n - 1);
    }
    return true;
}

bool QuickRegions::firstAbove(int from, long double limit, int &found) const
{
    if (!(limit >= SmallestLimit && limit <= LargestLimit))
        return false;
    // The entries rise with j, so the first one above the limit is found by
    // halving; hi_ + 1 when none up to hi_ is.
    int j = std::max(from, lo_);
    int end = std::min(hi_, n_ - 1) + 1;
    while (j < end) {
        const int mid = j + (end - j) / 2;
        if (at(mid) > limit)
            end = mid;
        else
            j = mid + 1;
    }
    if (j >= n_) {
        found = n_;
    } else {
        found = j;
        if (j <= hi_ && !(at(j) > limit + margin_))
            return false;
    }
    const int before = std::min(j, n_) - 1;
    if (before >= std::max(from, lo_) && before <= hi_ && !(at(before) < limit - margin_))
        return false;
    return true;
}

bool QuickRegions::regionAt(int n, double share, double level, Region &region)
{
    const double h = (1.0 - level) / 2;
    if (!(h >= SmallestLimit && h <= 0.4) || !sumTerms(n, share))
        return false;
    if (!firstAbove(0, h, region.a))
        return false;
    if (region.a >= n) {
        region.b = region.a;
        return true;
    }
    return firstAbove(region.a + 1, 1.0L - h, region.b);
}

} // namespace Erkl
