// Comparing probabilities: equal within an absolute or a relative tolerance.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

inline ::testing::AssertionResult Nearly(double actual, double expected, double absTol, double relTol = 0.0)
{
    const double diff = std::fabs(actual - expected);
    if (diff <= absTol || diff <= relTol * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by " << diff;
}
