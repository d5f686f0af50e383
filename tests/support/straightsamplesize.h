// The sample-size search written out step by step: every size tried gets its
// own full table build and middle region. The engine's search judges most
// sizes without a full table; this one is the yardstick it must match (same
// size, region, texts and last table) and the cost it must beat.
#pragma once

#include "erkl.h"
#include "textnum.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace StraightSearch {

struct Region {
    int a = 0;
    int b = 0;
};

inline Region regionAt(int n, double level)
{
    using namespace Erkl;
    SampleSizeReal = n;
    BuildBinCdf(n, Proportion);
    Region region;
    MiddleRegion(region.a, region.b, 1.0 - level);
    return region;
}

inline long double widthOf(Region region, int n)
{
    return static_cast<long double>(Erkl::StoredShare(region.b, n)) - Erkl::StoredShare(region.a, n);
}

inline int SampleSizeForWidth()
{
    using namespace Erkl;
    const long double p = BoxProportion;
    const double level = MiddleChance;
    const double w = MiddleWidth;

    const long double z = NormalQuantile(level / 2 + 0.5);
    const double e = static_cast<double>(std::sqrt((1 - p) * p) * z * 2 / w);
    const long double estimate = std::nearbyint(static_cast<long double>(e) * e);
    if (!(estimate <= MaxTableSize)) {
        InputCancelled = true;
        SampleSizeReal = estimate;
        return estimate >= std::numeric_limits<int>::max() || !(estimate >= 0)
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(estimate);
    }
    int n = std::max(1, static_cast<int>(estimate));
    SampleSizeReal = n;

    Region region = regionAt(n, level);
    MiddleLowShare = StoredShare(region.a, n);
    MiddleHighShare = StoredShare(region.b, n);
    while (static_cast<long double>(MiddleHighShare) - MiddleLowShare > w) {
        if (n == MaxTableSize) {
            InputCancelled = true;
            return n + 1;
        }
        ++n;
        region = regionAt(n, level);
        MiddleLowShare = StoredShare(region.a, n);
        MiddleHighShare = StoredShare(region.b, n);
    }
    while (n > 1 && widthOf(region, n) <= w) {
        --n;
        region = regionAt(n, level);
    }
    if (widthOf(region, n) > w) {
        ++n;
        region = regionAt(n, level);
    }

    MiddleLowShare = StoredShare(region.a, n);
    MiddleHighShare = StoredShare(region.b, n);
    LowText = formatFixed(MiddleLowShare, 6, 3);
    HighText = formatFixed(MiddleHighShare, 5, 3);
    return n;
}

} // namespace StraightSearch
