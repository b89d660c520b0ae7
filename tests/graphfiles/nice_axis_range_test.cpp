/*
 * Tests NiceAxisRange, which widens lo and hi in place to multiples of a chosen step and writes
 * the number of divisions to n. A zero-width range is widened around its value, and ends that are
 * not finite are refused with n left unchanged. GeneralNumber, the formatter used for axis ends,
 * is also checked.
 */
#include "graphfiles/nice_axis_range.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

#include "graphfiles/general_number.h"

namespace {

struct RangeCase {
    double lo, hi;
    double wantLo, wantHi;
    int wantN;
};

TEST(NiceAxisRange, RoundsOutwardsOntoMultiplesOfTheStep)
{
    // For example, 0.37..4.1 takes step 0.5 and becomes 0..4.5 with 9 divisions; 12..97 takes step
    // 10 and becomes 10..100 with 9; -3.2..7.9 takes step 2 and becomes -4..8 with 6.
    const RangeCase cases[] = {
        {0.37, 4.1, 0, 4.5, 9},
        {12, 97, 10, 100, 9},
        {-3.2, 7.9, -4, 8, 6},
        {1, 2, 1, 2, 5},
        // Ends already on a multiple stay, and a width that is 2 or 4 times
        // a power of ten up to rounding takes the step exact arithmetic gives.
        {0.6, 1.0, 0.6, 1.0, 8},
        {0.1, 0.3, 0.1, 0.3, 4},
        {-0.30000000000000004, 0.3000000000000002, -0.3, 0.3, 6},
        {-97, -12, -100, -10, 9},
        {1.2e-9, 3.7e-9, 1e-9, 4e-9, 6},
        {1e-300, 3e-300, 1e-300, 3e-300, 4},
    };
    for (const RangeCase& c : cases) {
        // lo and hi are both input and output, so copies are passed.
        double lo = c.lo, hi = c.hi;
        int n = 0;
        ASSERT_TRUE(NiceAxisRange(lo, hi, n)) << c.lo << ' ' << c.hi;
        EXPECT_DOUBLE_EQ(lo, c.wantLo) << c.lo << ' ' << c.hi;
        EXPECT_DOUBLE_EQ(hi, c.wantHi) << c.lo << ' ' << c.hi;
        EXPECT_EQ(n, c.wantN) << c.lo << ' ' << c.hi;
    }
}

TEST(NiceAxisRange, EndsAreWrittenAsTheirDecimals)
{
    double lo = 0.6, hi = 1.0;
    int n = 0;
    ASSERT_TRUE(NiceAxisRange(lo, hi, n));
    EXPECT_EQ(GeneralNumber(lo), "0.6");
    lo = 0.13;
    hi = 0.71;
    ASSERT_TRUE(NiceAxisRange(lo, hi, n));
    EXPECT_EQ(GeneralNumber(lo) + " " + GeneralNumber(hi), "0.1 0.8");
}

TEST(NiceAxisRange, ZeroWidthIsWidenedAroundItsValue)
{
    // For example, 5 becomes 4.4..5.6 in steps of 0.2 (6 divisions), and 0 becomes -1..1 in steps
    // of 0.5 (4 divisions). The tolerance scales with the value's size so that 1e20 is checked
    // relatively.
    const RangeCase cases[] = {
        {5, 5, 4.4, 5.6, 6},
        {0, 0, -1, 1, 4},
        {-2, -2, -2.2, -1.8, 8},
        {1e20, 1e20, 0.9e20, 1.1e20, 4},
    };
    for (const RangeCase& c : cases) {
        double lo = c.lo, hi = c.hi;
        int n = 0;
        ASSERT_TRUE(NiceAxisRange(lo, hi, n)) << c.lo;
        EXPECT_LT(lo, c.lo) << c.lo;
        EXPECT_GT(hi, c.lo) << c.lo;
        EXPECT_NEAR(lo, c.wantLo, 1e-12 * std::max(1.0, std::abs(c.lo))) << c.lo;
        EXPECT_NEAR(hi, c.wantHi, 1e-12 * std::max(1.0, std::abs(c.lo))) << c.lo;
        EXPECT_EQ(n, c.wantN) << c.lo;
    }
}

TEST(NiceAxisRange, RefusesEndsThatAreNotFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    // An infinite end, a width of 2e308 that overflows a double, and NaN are each refused; n keeps
    // its 7.
    for (const auto& [a, b] : {std::pair{0.0, inf}, std::pair{-1e308, 1e308}, std::pair{std::nan(""), 1.0}}) {
        double lo = a, hi = b;
        int n = 7;
        EXPECT_FALSE(NiceAxisRange(lo, hi, n)) << a << ' ' << b;
        EXPECT_EQ(n, 7);
    }
}

TEST(GeneralNumber, ShortestDecimalsWithExponentOnlyForExtremes)
{
    // Exponents have at least two digits and a sign, a float argument prints its short decimal,
    // and negative zero prints as "0".
    EXPECT_EQ(GeneralNumber(4.5), "4.5");
    EXPECT_EQ(GeneralNumber(-4.0), "-4");
    EXPECT_EQ(GeneralNumber(17.94f), "17.94");
    EXPECT_EQ(GeneralNumber(1.5e-5), "1.5E-05");
    EXPECT_EQ(GeneralNumber(2e16), "2E+16");
    EXPECT_EQ(GeneralNumber(-0.0), "0");
}

}  // namespace
