// The BIN-Test design written out step by step: every size up to 5000 balls
// tried gets its own full table build. The engine's design judges most of
// those sizes without a table; this one is the yardstick it must match (same
// outcome, size, region, texts and last table) and the cost it must beat.
#pragma once

#include "erkl.h"

#include <algorithm>
#include <cmath>

namespace StraightDesign {

// Records which side of the hypothesis proportion the alternatives lie on, as decided by
// sideOfTest.
enum class Side { TooMany, TooFew, Both };

inline bool strictlyInside(double v)
{
    return v > 0.0 && v < 1.0;
}

// Equality of an alternative's Low with HypProportion is rejected here because estimatedSize
// divides by the gap between them.
inline bool inputUsable()
{
    using namespace Erkl;
    if (!strictlyInside(HypProportion) || !strictlyInside(AcceptChance))
        return false;
    if (AltCount < 1 || AltCount > static_cast<int>(ConfRows.size()))
        return false;
    for (int i = 0; i < AltCount; ++i) {
        const Interval &row = ConfRows[static_cast<std::size_t>(i)];
        if (!strictlyInside(row.Low) || !strictlyInside(row.High) || row.Low == HypProportion)
            return false;
    }
    return true;
}

// Only each row's Low is compared. With p0 = 0.3 and lows of 0.4 and 0.5, every alternative is
// above p0, giving TooMany; lows of 0.2 and 0.4 give Both.
inline Side sideOfTest(double p0)
{
    using namespace Erkl;
    double minAlt = 1.0;
    double maxAlt = 0.0;
    for (int i = 0; i < AltCount; ++i) {
        minAlt = std::min(minAlt, ConfRows[static_cast<std::size_t>(i)].Low);
        maxAlt = std::max(maxAlt, ConfRows[static_cast<std::size_t>(i)].Low);
    }
    if (minAlt > p0)
        return Side::TooMany;
    if (maxAlt < p0)
        return Side::TooFew;
    return Side::Both;
}

// Uses the normal approximation. For each alternative, the size is the squared ratio of the spread
// difference to the gap |p0 - Low|, truncated, and the result is never below 10. A non-finite
// square becomes HUGE_VALL, which the caller reports as TooLarge.
inline long double estimatedSize(double p0)
{
    using namespace Erkl;
    const long double s0 = std::sqrt((1.0L - p0) * p0) * NormalQuantile(AcceptChance);
    long double n = 10;
    for (int i = 0; i < AltCount; ++i) {
        const double x = ConfRows[static_cast<std::size_t>(i)].Low;
        const double y = ConfRows[static_cast<std::size_t>(i)].High;
        const long double t = s0 - std::sqrt((1.0L - x) * x) * NormalQuantile(y);
        const double d = static_cast<double>(t / std::fabs(static_cast<long double>(p0) - x));
        const long double dd = static_cast<long double>(d) * d;
        n = std::max(n, std::isfinite(dd) ? std::trunc(dd) : HUGE_VALL);
    }
    return n;
}

inline void exactRegion(int n, Side side)
{
    using namespace Erkl;
    BuildHypothesisCdf(n);
    int a = 0;
    int b = 0;
    MiddleRegion(a, b, 1.0 - AcceptChance);
    if (side == Side::TooMany) {
        a = 0;
        // The cdf never decreases, so b walks down to the lowest count whose cdf still exceeds
        // AcceptChance, capped at n. The lower bound stays at 0.
        while (b >= 0 && BinCdf[b] > AcceptChance)
            --b;
        b = std::min(b + 1, n);
    } else if (side == Side::TooFew) {
        b = n;
        // For TooFew, a rises to the first count whose cdf exceeds 1 - AcceptChance, and the upper
        // bound is n.
        while (a < n && BinCdf[a] <= 1.0 - AcceptChance)
            ++a;
    }
    AcceptLow = a;
    AcceptHigh = b;
}

inline void approximateRegion(Side side)
{
    using namespace Erkl;
    switch (side) {
    case Side::TooMany:
        AcceptLow = 0;
        AcceptHigh = UpperCountForChance(AcceptChance);
        break;
    case Side::TooFew:
        AcceptLow = LowerCountForChance(1.0 - AcceptChance);
        AcceptHigh = SampleSizeReal;
        break;
    case Side::Both:
        // Both splits the rest of the chance evenly: with AcceptChance 0.95, the limits come from
        // 0.025 and 0.975.
        AcceptLow = LowerCountForChance((1.0 - AcceptChance) / 2);
        AcceptHigh = UpperCountForChance((1.0 + AcceptChance) / 2);
        break;
    }
}

// Up to 5000, the size moves to the next even number: 11 becomes 12, and 12 becomes 14. Above
// 5000, the step is n/1000 up to 20000, n/200 up to 40000 and n/100 beyond, rounded to a multiple
// of 5. For example, 6000 steps by 6, and 6006/5 + 0.5 truncates to 1201, giving 6005.
inline double nextSize(double n)
{
    if (n <= 5000)
        return Erkl::IsOddWhole(n) ? n + 1 : n + 2;
    const double fraction = n <= 20000 ? 1000 : n <= 40000 ? 200 : 100;
    const double step = std::nearbyint(n / fraction);
    return std::trunc((n + step) / 5 + 0.5) * 5;
}

inline Erkl::DesignOutcome DesignBinTest()
{
    using namespace Erkl;
    if (!inputUsable())
        return DesignOutcome::BadInput;
    const double p0 = HypProportion;
    Proportion = p0;
    const Side side = sideOfTest(p0);
    const long double estimate = estimatedSize(p0);
    // The negated comparison also sends a NaN estimate to TooLarge.
    if (!(estimate <= MaxDesignSize))
        return DesignOutcome::TooLarge;

    // Kept so that a search that runs past MaxDesignSize leaves the earlier region and size in
    // place.
    const double keptLow = AcceptLow;
    const double keptHigh = AcceptHigh;
    const double keptSize = SampleSizeReal;
    double n = static_cast<double>(estimate);
    SampleSizeReal = n;
    AcceptLow = 0;
    AcceptHigh = n;
    for (;;) {
        if (n <= 5000)
            exactRegion(static_cast<int>(n), side);
        else
            approximateRegion(side);
        // MeetsRequirements reads SampleSizeReal and the region, so both must be updated before
        // each check.
        if (MeetsRequirements())
            break;
        n = nextSize(n);
        if (n > MaxDesignSize) {
            AcceptLow = keptLow;
            AcceptHigh = keptHigh;
            SampleSizeReal = keptSize;
            return DesignOutcome::TooLarge;
        }
        SampleSizeReal = n;
    }
    // The region texts are formatted only after a successful design.
    FormatAcceptRegion(AcceptLow, AcceptHigh);
    return DesignOutcome::Designed;
}

} // namespace StraightDesign
