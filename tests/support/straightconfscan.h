// The confidence scan written out step by step, with no shortcuts: every
// grid share gets its own table build and middle region. The engine's scan
// skips builds that cannot matter; this one is the yardstick it must match
// bit for bit (tests) and the cost it must beat (benchmarks).
#pragma once

#include "erkl.h"

namespace StraightScan {

inline void ConfidenceLimits(double &lower, double &upper, double level)
{
    using namespace Erkl;
    const int n = SampleSize;
    if (n / 2 < ObservedCount)
        ObservedCount = n - ObservedCount;

    Proportion = 0.0;
    const double step = ConfDecimals == 3 ? 0.001 : 0.0001;
    enum class State { Searching, Inside, Done };
    State state = State::Searching;
    lower = 0.0;
    upper = 0.0;
    if (ObservedCount == 0)
        state = State::Inside;

    do {
        Proportion = Proportion + step;
        BuildBinCdf(n, Proportion);
        int a = 0;
        int b = 0;
        MiddleRegion(a, b, 1.0 - level);
        if (a <= ObservedCount && ObservedCount <= b) {
            if (state == State::Searching) {
                lower = Proportion;
                state = State::Inside;
            }
            if (state == State::Inside)
                upper = Proportion;
        } else if (state == State::Inside) {
            state = State::Done;
        }
    } while (state != State::Done && static_cast<long double>(Proportion) + step < 1.0L);

    if (state == State::Searching)
        upper = lower;
    if (ObservedCountOrig != ObservedCount) {
        const double reflectedLower = 1.0 - upper;
        upper = 1.0 - lower;
        lower = reflectedLower;
    }
}

} // namespace StraightScan
