#include <gtest/gtest.h>

#include "graphics/tick_labels.h"

namespace {

using Labels = std::vector<std::string>;

TEST(RoundedNumberText, RoundsToFourDecimalsInPlaceWithoutLeadingZero)
{
    struct Case {
        double in;
        const char* text;
        double rounded;
    };
    const Case cases[] = {
        {2.34567, "2.3457", 2.3457}, {0.5, ".5", 0.5},     {-0.25, "-.25", -0.25}, {3, "3", 3},
        {-2.34567, "-2.3457", -2.3457}, {0.00004, "0", 0}, {-0.00004, "0", 0},
        {12345.67891, "12345.6789", 12345.6789}, {-0.0, "0", 0},
    };
    for (const Case& c : cases) {
        double x = c.in;
        EXPECT_EQ(RoundedNumberText(x), c.text) << c.in;
        EXPECT_DOUBLE_EQ(x, c.rounded) << c.in;
    }
}

// Linear labels carry the decimals of the step; logarithmic labels are
// powers of ten with exponents padded to one length.
TEST(MakeTickLabels, LabelsOfLinearAndLogarithmicAxes)
{
    struct Case {
        double xi, xf;
        int n;
        bool ilog, isy;
        Labels labels;
        double maxLen;
    };
    const Case cases[] = {
        {0, 1, 4, false, false, {"0.00", "0.25", "0.50", "0.75", "1.00"}, 4},
        {0, 10, 5, false, false, {"0", "2", "4", "6", "8", "10"}, 2},
        {0, 10, 5, false, true, {" 0", " 2", " 4", " 6", " 8", "10"}, 2},
        {-1, 1, 4, false, false, {"-1.0", "-0.5", "0.0", "0.5", "1.0"}, 4},
        {-1, 1, 4, false, true, {"-1.0", "-0.5", " 0.0", " 0.5", " 1.0"}, 4},
        // steps from the exact step, not its rounded text: no ".9999" at the end
        {0, 1, 3, false, false, {"0.0000", "0.3333", "0.6667", "1.0000"}, 6},
        // a label with more decimals than the step keeps them
        {0.125, 1.125, 4, false, false, {"0.125", "0.375", "0.625", "0.875", "1.125"}, 5},
        {1000, 3000, 2, false, false, {"1000", "2000", "3000"}, 4},
        {5, 0, 2, false, false, {"5.0", "2.5", "0.0"}, 3},
        // float ends: 0.1f is 0.100000001490116 but labels show 0.1
        {0.1f, 0.3f, 2, false, false, {"0.1", "0.2", "0.3"}, 3},
        {-2, 1, 3, true, false, {"10^{-2}", "10^{-1}", "10^{ 0}", "10^{ 1}"}, 3.5},
        // a vertical logarithmic axis pads its exponents, not its powers
        {-2, 1, 3, true, true, {"10^{-2}", "10^{-1}", "10^{ 0}", "10^{ 1}"}, 3.5},
        {0, 3, 3, true, false, {"10^{0}", "10^{1}", "10^{2}", "10^{3}"}, 2.75},
        {-12, -10, 2, true, false, {"10^{-12}", "10^{-11}", "10^{-10}"}, 4.25},
        {-1, 10, 11, true, false, {"10^{-1}", "10^{ 0}", "10^{ 1}", "10^{ 2}", "10^{ 3}", "10^{ 4}", "10^{ 5}",
                                   "10^{ 6}", "10^{ 7}", "10^{ 8}", "10^{ 9}", "10^{10}"}, 3.5},
        // a half-decade step: exponents keep their shortest form, padded
        {0, 1, 2, true, false, {"10^{  0}", "10^{ .5}", "10^{  1}"}, 4.25},
    };
    for (const Case& c : cases) {
        const TickLabels scale = MakeTickLabels(c.xi, c.xf, c.n, c.ilog, c.isy);
        EXPECT_EQ(scale.Labels, c.labels) << c.xi << " to " << c.xf << " in " << c.n;
        EXPECT_DOUBLE_EQ(scale.MaxLen, c.maxLen) << c.xi << " to " << c.xf;
    }
}

TEST(MakeTickLabels, StepsBelowTheFourthDecimalKeepTheirLabelsApart)
{
    struct Case {
        double xi, xf;
        int n;
        Labels labels;
    };
    const Case cases[] = {
        {0, 0.0001, 5, {"0.00000", "0.00002", "0.00004", "0.00006", "0.00008", "0.00010"}},
        {1, 1.00003, 3, {"1.00000", "1.00001", "1.00002", "1.00003"}},
        {-3e-7, 3e-7, 2, {"-0.0000003", "0.0000000", "0.0000003"}},
        // 0.0001 itself still has four decimals
        {0, 0.0003, 3, {"0.0000", "0.0001", "0.0002", "0.0003"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeTickLabels(c.xi, c.xf, c.n, false, false).Labels, c.labels) << c.xi << " to " << c.xf;
}

TEST(MakeTickLabels, NoLabelsForACountNoAxisCanHave)
{
    EXPECT_TRUE(MakeTickLabels(0, 1, 0, false, false).Labels.empty());
    EXPECT_TRUE(MakeTickLabels(0, 1, -3, true, true).Labels.empty());
    EXPECT_TRUE(MakeTickLabels(0, 1, 2147483647, false, false).Labels.empty());
}

}  // namespace
