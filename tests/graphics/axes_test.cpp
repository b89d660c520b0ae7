#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

// A printer page of 25.4 x 19.05 cm at 600 dots per inch; user units are
// page centimetres unless a test maps them.
class Axes : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(printer, "LANDSCAPE", 1));
        printer.Calls.clear();
    }
    std::vector<std::string> Lines() const { return CallsNamed(printer.Calls, "Line "); }
    RecordingBackend printer{true, {19.05, 25.4}};
    VeltCls dev;
};

TEST_F(Axes, HorizontalAxisTicksUpwardsOrDownwards)
{
    for (const double dy : {2.0, -2.0}) {
        printer.Calls.clear();
        dev.VeltOaxis(2, 12, 3, 5, dy, false, false, "");
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 11u) << dy;
        const double end = 3 + dy / 10;
        EXPECT_TRUE(LineJoins(dev, lines[0], 2, 3, 2, end));
        for (int i = 1; i <= 5; ++i) {
            EXPECT_TRUE(LineJoins(dev, lines[2 * i - 1], 2 + 2 * (i - 1), 3, 2 + 2 * i, 3)) << i;
            EXPECT_TRUE(LineJoins(dev, lines[2 * i], 2 + 2 * i, 3, 2 + 2 * i, end)) << i;
        }
    }
}

TEST_F(Axes, VerticalAxisTicksToTheRightOrLeft)
{
    for (const double dx : {3.0, -3.0}) {
        printer.Calls.clear();
        dev.VeltVaxis(1, 9, 4, 4, dx, false, false, "");
        const std::vector<std::string> lines = Lines();
        ASSERT_EQ(lines.size(), 9u) << dx;
        const double end = 4 + dx / 10;
        EXPECT_TRUE(LineJoins(dev, lines[0], 4, 1, end, 1));
        EXPECT_TRUE(LineJoins(dev, lines[5], 4, 5, 4, 7));
        EXPECT_TRUE(LineJoins(dev, lines[8], 4, 9, end, 9));
    }
}

TEST_F(Axes, LogarithmicAxesHaveMinorTicksAtTheLogarithmsOfTwoToNine)
{
    ASSERT_TRUE(dev.VeltXMap(2, 14, -1, 2));  // 4 cm per decade
    ASSERT_TRUE(dev.VeltYMap(2, 10, 0, 2));
    dev.VeltOaxis(-1, 2, 0, 3, 2, true, false, "");
    std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 1u + 3 * 10);
    // first decade: minor ticks of 0.12 cm (0.03 user units in y) at -1 + log10(j)
    for (int j = 2; j <= 9; ++j)
        EXPECT_TRUE(LineJoins(dev, lines[j - 1], -1 + std::log10(j), 0, -1 + std::log10(j), 0.03)) << j;
    EXPECT_TRUE(LineJoins(dev, lines[9], -1, 0, 0, 0));
    EXPECT_TRUE(LineJoins(dev, lines[10], 0, 0, 0, 0.05));
    EXPECT_TRUE(LineJoins(dev, lines[11], std::log10(2.0), 0, std::log10(2.0), 0.03));

    printer.Calls.clear();
    dev.VeltVaxis(0, 2, -1, 2, 2, true, false, "");
    lines = Lines();
    ASSERT_EQ(lines.size(), 1u + 2 * 10);
    EXPECT_TRUE(LineJoins(dev, lines[1], -1, std::log10(2.0), -1 + 0.12 / 4, std::log10(2.0)));
}

TEST_F(Axes, DivisionsOutsideOneToAThousandAreAnErrorBeforeAnythingIsDrawn)
{
    for (const int n : {0, -1, 1001, std::numeric_limits<int>::max()}) {
        EXPECT_THROW(dev.VeltOaxis(2, 12, 3, n, 2, false, true, "x"), GraphError) << n;
        EXPECT_THROW(dev.VeltVaxis(2, 12, 3, n, 2, true, true, "y"), GraphError) << n;
    }
    const double nan = std::nan("");
    EXPECT_THROW(dev.VeltOaxis(nan, 12, 3, 5, 2, false, true, "x"), GraphError);
    EXPECT_THROW(dev.VeltVaxis(2, 12, std::numeric_limits<double>::infinity(), 5, 2, false, true, "y"), GraphError);
    EXPECT_TRUE(printer.Calls.empty());
    dev.VeltOaxis(2, 12, 3, 1000, 2, false, false, "");
    EXPECT_EQ(Lines().size(), 2001u);
}

}  // namespace
