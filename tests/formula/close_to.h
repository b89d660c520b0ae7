#pragma once
// Comparison of a computed value with a reference value within the accuracy
// of the approximation under it.
#include <gtest/gtest.h>

#include <cmath>

// |actual - expected| <= rel * |expected| + abs.
inline ::testing::AssertionResult CloseTo(double actual, double expected, double rel, double abs = 0)
{
    const double tolerance = rel * std::fabs(expected) + abs;
    if (std::fabs(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " differs from " << expected << " by "
                                         << std::fabs(actual - expected) << " (tolerance " << tolerance << ")";
}
