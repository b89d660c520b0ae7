/*
 * Checks how a device object draws plot marks and data points with error bars, first on a
 * recording printer page and then on a recording window. The mark tests choose a mark with
 * VeltMakeMark, draw it with VeltMark and read back the recorded fill, pen and shape calls. The
 * plot tests map user coordinates with VeltXMap and VeltYMap, call PlotData, and compare each
 * recorded line with the pixels of user points through LineJoins. The recorded calls are cleared
 * before each drawing under test, so only that drawing's calls are counted. Points are numbered
 * from 1, and each array holds one more element than the point count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

// Shoelace formula over flat x,y pairs: twice the signed area is the sum of the cross products of
// consecutive corners, with the last corner wrapping to the first. Taking the absolute value makes
// the winding order irrelevant. For the unit square 0 0, 1 0, 1 1, 0 1 the sum is 2 and the area
// is 1. A trailing odd value is ignored, and an empty list gives 0.
double PolygonArea(const std::vector<double>& xy)
{
    double twice = 0;
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        twice += xy[2 * i] * xy[2 * j + 1] - xy[2 * j] * xy[2 * i + 1];
    }
    return std::abs(twice) / 2;
}

using Marks = PrinterPageTest;

TEST_F(Marks, EveryShapeHasTheAreaOfItsCircleFilledWhiteOrBlack)
{
    // R is one centimetre in printer dots: 566.929 twips per cm over 2.4 twips per dot is about
    // 236.2 dots. Every shape must enclose the area of a circle of this radius.
    const double R = 1.0 * 566.929 / 2.4;  // a 10 mm mark, in dots
    struct Case {
        int type;
        const char* draw;
        std::size_t corners;
        double fill;
    };
    // Types 1 to 4, 7, 8 and 9 are drawn as paths of three or four corners, and types 5, 10 and 15
    // as circles. The fill is 16777215 for white or 0 for black, read from the first fill colour
    // set.
    const Case cases[] = {{1, "Path StrokeAndFill", 3, 16777215}, {2, "Path StrokeAndFill", 3, 16777215},
                          {3, "Path StrokeAndFill", 4, 16777215}, {8, "Path StrokeAndFill", 4, 0},
                          {4, "Path StrokeAndFill", 4, 16777215}, {9, "Path StrokeAndFill", 4, 0},
                          {7, "Path StrokeAndFill", 3, 0},        {5, "Circle", 0, 16777215},
                          {10, "Circle", 0, 0},                   {15, "Circle", 0, 0}};
    for (const Case& c : cases) {
        // Clearing for each case keeps the check for exactly one shape from counting the shapes of
        // earlier cases.
        printer.Calls.clear();
        dev.VeltMakeMark(10, c.type);
        dev.VeltMark(10, 8);
        const std::vector<std::string> fills = CallsNamed(printer.Calls, "SetFillColor");
        ASSERT_FALSE(fills.empty()) << c.type;
        EXPECT_EQ(ParseCall(fills.front()).numbers.at(0), c.fill) << c.type;
        const std::vector<std::string> shapes = CallsNamed(printer.Calls, c.draw);
        ASSERT_EQ(shapes.size(), 1u) << c.type;
        const RecordedCall shape = ParseCall(shapes.front());
        const double X = dev.xUsr2Pixel(10);
        const double Y = dev.yUsr2Pixel(8);
        // A circle call is x y r: the centre must land on the rounded pixel of the point, and the
        // radius must match R to a thousandth of a dot.
        if (c.corners == 0) {
            EXPECT_NEAR(shape.numbers[0], X, 0.51);
            EXPECT_NEAR(shape.numbers[1], Y, 0.51);
            EXPECT_NEAR(shape.numbers[2], R, 1e-3) << c.type;
            continue;
        }
        ASSERT_EQ(shape.numbers.size(), 2 * c.corners) << c.type;
        // corners are whole dots: the area is right to the rounding of a dot
        EXPECT_NEAR(PolygonArea(shape.numbers), std::numbers::pi * R * R, 0.01 * R * R) << c.type;
        // The plain mean of the corners, not the area centroid, must lie within one dot of the
        // point.
        double cx = 0;
        double cy = 0;
        for (std::size_t k = 0; k < c.corners; ++k) {
            cx += shape.numbers[2 * k] / static_cast<double>(c.corners);
            cy += shape.numbers[2 * k + 1] / static_cast<double>(c.corners);
        }
        EXPECT_NEAR(cx, X, 1) << c.type;
        EXPECT_NEAR(cy, Y, 1) << c.type;
    }
}

// A mark is drawn with a solid line of the current width, a solid fill style and the mark's own
// fill colour. Afterwards the pen style, fill style, fill colour and foreground colour are set
// back. Rgb packs red in the low byte, so Rgb(0, 0, 255) is 255 × 65536 = 16711680 and Rgb(255, 0,
// 0) is 255.
TEST_F(Marks, MarkDrawsSolidAndPutsPenAndFillBack)
{
    dev.VeltColor(Rgb(255, 0, 0));
    dev.VeltFillColor(Rgb(0, 0, 255));
    dev.VeltFillStyle(1);
    // With the dash engine off, the device draws the pen style itself, so SetLine carries style 2
    // and the mark has to switch it to 0.
    dev.VeltUseTra = false;
    dev.VeltPen(5, 3);  // dotted by the device, 12 dots wide at 600 dots per inch
    ASSERT_EQ(printer.Calls.back(), "SetLine 12 2");
    printer.Calls.clear();
    dev.VeltMakeMark(1.5, 3);
    dev.VeltMark(10, 8);
    // Eight calls: three settings, the path, then four restoring calls, in that order.
    ASSERT_EQ(printer.Calls.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(printer.Calls.begin(), printer.Calls.begin() + 3),
              (std::vector<std::string>{"SetLine 12 0", "SetFillStyle 0", "SetFillColor 16777215"}));
    EXPECT_TRUE(printer.Calls[3].starts_with("Path StrokeAndFill"));
    EXPECT_EQ(std::vector<std::string>(printer.Calls.begin() + 4, printer.Calls.end()),
              (std::vector<std::string>{"SetLine 12 2", "SetFillStyle 1", "SetFillColor 16711680", "SetForeColor 255"}));
}

// Type 1 is framed with a black pen, and then the green pen, Rgb(0, 128, 0) = 128 × 256 = 32768,
// is set back. Type 2 only sets the current pen colour.
TEST_F(Marks, ApexUpTriangleIsOutlinedInBlack)
{
    dev.VeltColor(Rgb(0, 128, 0));
    for (const int type : {1, 2}) {
        printer.Calls.clear();
        dev.VeltMakeMark(1.5, type);
        dev.VeltMark(10, 8);
        const std::vector<std::string> colours = CallsNamed(printer.Calls, "SetForeColor");
        if (type == 1)
            EXPECT_EQ(colours, (std::vector<std::string>{"SetForeColor 0", "SetForeColor 32768"}));
        else
            EXPECT_EQ(colours, (std::vector<std::string>{"SetForeColor 32768"}));
    }
}

// Types 0 and below select no shape and emit no call. A NaN or infinite point throws GraphError
// before anything reaches the printer, even with a valid circle type set.
TEST_F(Marks, TypeWithoutShapeDrawsNothingAndBadPointIsAnError)
{
    for (const int type : {0, -3}) {
        dev.VeltMakeMark(1.5, type);
        dev.VeltMark(10, 8);
    }
    EXPECT_TRUE(printer.Calls.empty());
    dev.VeltMakeMark(1.5, 5);
    EXPECT_THROW(dev.VeltMark(std::nan(""), 8), GraphError);
    EXPECT_THROW(dev.VeltMark(1, std::numeric_limits<double>::infinity()), GraphError);
    EXPECT_TRUE(printer.Calls.empty());
}

// Data plots on a window of 20 x 10 cm (756 x 378 pixels): x from 0 to 10
// over the page width, y linear from 0 to 10 or logarithmic from 10^-1 to
// 10^2 over page y 1 to 9 cm.
class Plot : public ::testing::Test {
protected:
    // Landscape at scale 2 turns the 10 by 20 cm page into the 20 by 10 cm window. The x map then
    // sends page x 0 to 20 cm to user 0 to 10. The start-up calls are cleared so that each test
    // sees only its own calls.
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
        ASSERT_TRUE(dev.VeltXMap(0, 20, 0, 10));
        window.Calls.clear();
    }
    // Page y 1 to 9 cm carries user 0 to 10. For the logarithmic map it carries exponents -1 to 2,
    // that is 0.1 to 100.
    void LinearY() { ASSERT_TRUE(dev.VeltYMap(1, 9, 0, 10)); }
    void LogY() { ASSERT_TRUE(dev.VeltYMap(1, 9, -1, 2)); }
    // The trailing space in the prefix keeps longer names such as Lines out.
    std::vector<std::string> Lines() const { return CallsNamed(window.Calls, "Line "); }
    ::testing::AssertionResult LineAt(const std::string& line, double x1, double y1, double x2, double y2) const
    {
        return LineJoins(dev, line, x1, y1, x2, y2);
    }
    RecordingBackend window{false, {10, 20}};
    VeltCls dev;
};

// Bars run ±dy in y, and ±dx in x when asked. Each end of a bar gets a cap across it. A bar that
// would stay inside the mark is dropped together with its caps.
TEST_F(Plot, BarsThenMarksOnLinearAxes)
{
    LinearY();
    // caps are 1.5 mm each side = 0.075 user units in x, 0.1875 in y
    const std::vector<double> x{0, 2, 5, 8};
    const std::vector<double> dx{0, 1, 0.05, 1};
    const std::vector<double> y{0, 3, 5, 7};
    const std::vector<double> dy{0, 2, 2, 0.1};
    // The three flags after the count are x bars, logarithmic x and logarithmic y; all are off
    // here.
    dev.PlotData(x, dx, y, dy, 3, false, false, false);
    const std::vector<std::string> lines = Lines();
    // point 3: its bar stays inside the mark, so no bar and no caps
    ASSERT_EQ(lines.size(), 6u);
    // Point 1 is y 3 ± 2, so its bar runs from 1 to 5, followed by a cap at each end reaching
    // 0.075 either side of x 2.
    EXPECT_TRUE(LineAt(lines[0], 2, 1, 2, 5));
    EXPECT_TRUE(LineAt(lines[1], 2 - 0.075, 1, 2 + 0.075, 1));
    EXPECT_TRUE(LineAt(lines[2], 2 - 0.075, 5, 2 + 0.075, 5));
    EXPECT_TRUE(LineAt(lines[3], 5, 3, 5, 7));
    // every mark after every bar
    std::size_t lastLine = 0;
    std::size_t firstMark = window.Calls.size();
    // Every Line must come before the first Circle, because all bars are drawn before any mark.
    for (std::size_t i = 0; i < window.Calls.size(); ++i) {
        if (window.Calls[i].starts_with("Line "))
            lastLine = i;
        if (window.Calls[i].starts_with("Circle") && i < firstMark)
            firstMark = i;
    }
    EXPECT_LT(lastLine, firstMark);
    EXPECT_EQ(CircleCentres(window.Calls).size(), 3u);

    window.Calls.clear();
    dev.PlotData(x, dx, y, dy, 3, true, false, false);
    const std::vector<std::string> withX = Lines();
    // point 1 and 3 get x bars with caps; point 2's x bar stays inside its mark
    ASSERT_EQ(withX.size(), 12u);
    EXPECT_TRUE(LineAt(withX[3], 1, 3, 3, 3));
    EXPECT_TRUE(LineAt(withX[4], 1, 3 - 0.1875, 1, 3 + 0.1875));
    EXPECT_TRUE(LineAt(withX[5], 3, 3 - 0.1875, 3, 3 + 0.1875));
    EXPECT_TRUE(LineAt(withX[9], 7, 7, 9, 7));
}

TEST_F(Plot, LogarithmicAxisLeavesOutPointsBelowZeroAndCutsBarsAtThePlotArea)
{
    LogY();
    // The clip is given in user units, so its y limits are exponents. The calls the clip makes are
    // cleared.
    dev.VeltClip(0, -1, 10, 2);
    window.Calls.clear();
    const std::vector<double> x{0, 1, 2, 3, 4, 5};
    const std::vector<double> dx{0, 0, 0, 0, 0, 0};
    const std::vector<double> y{0, 1, 0, -5, 10, 10};
    const std::vector<double> dy{0, 1, 1, 1, 9, 30};
    // Only y is logarithmic. Point 1 is (1, 1 ± 1), and its low end, 0, has no logarithm.
    dev.PlotData(x, dx, y, dy, 5, false, false, true);
    const std::vector<std::string> lines = Lines();
    const int bottom = dev.yUsr2Pixel(-1);  // the clip's lower edge
    // Seven lines: 2 for point 1, 3 for point 4 and 2 for point 5.
    ASSERT_EQ(lines.size(), 7u);
    // 1 +- 1: from the lower edge of the plot area up to 2, capped only at the top
    EXPECT_NEAR(ParseCall(lines[0]).numbers.at(1), bottom, 0.51);
    EXPECT_TRUE(LineAt(lines[0], 1, -1, 1, std::log10(2.0)));
    EXPECT_TRUE(LineAt(lines[1], 1 - 0.075, std::log10(2.0), 1 + 0.075, std::log10(2.0)));
    // 10 +- 9: from 1 to 19 with both caps
    EXPECT_TRUE(LineAt(lines[2], 4, 0, 4, std::log10(19.0)));
    // 10 +- 30: the low end is negative, never reflected above the point
    EXPECT_TRUE(LineAt(lines[5], 5, -1, 5, std::log10(40.0)));
    EXPECT_TRUE(LineAt(lines[6], 5 - 0.075, std::log10(40.0), 5 + 0.075, std::log10(40.0)));
    // the points at 0 and -5 are left out; three marks
    EXPECT_EQ(CircleCentres(window.Calls).size(), 3u);
}

// Without a clip, the cut bar of point 1, y 1 ± 1, runs to the bottom pixel row 378 of the window.
// Only its top gets a cap, which gives two lines.
TEST_F(Plot, WithoutClipALogBarReachesThePageEdge)
{
    LogY();
    const std::vector<double> v{0, 1};
    dev.PlotData(v, v, v, v, 1, false, false, true);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(ParseCall(lines[0]).numbers.at(1), 378, 0.51);
}

TEST_F(Plot, LogarithmicXAxisWithUncertainties)
{
    LinearY();
    // x becomes logarithmic from 10^-1 to 10^3 over page x 0 to 20 cm.
    ASSERT_TRUE(dev.VeltXMap(0, 20, -1, 3));
    const std::vector<double> x{0, 100, -1, 2};
    const std::vector<double> dx{0, 50, 1, 2};
    const std::vector<double> y{0, 5, 5, 5};
    const std::vector<double> dy{0, 0, 0, 0};
    // The point at x -1 is left out. Point 1's x bar, 100 ± 50, runs from log10 50 to log10 150
    // with both caps, which makes five lines in all.
    dev.PlotData(x, dx, y, dy, 3, true, true, false);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(LineAt(lines[0], std::log10(50.0), 5, std::log10(150.0), 5));
    // 2 +- 2: the low end 0 goes to the left edge of the page
    EXPECT_NEAR(ParseCall(lines[3]).numbers.at(0), 0, 0.51);
    EXPECT_EQ(CircleCentres(window.Calls).size(), 2u);
}

// 251 elements hold at most 250 points. Each point draws a y bar and two caps, so 3 × 250 = 750
// lines. Mark type 0 draws no mark but still lets the bars be drawn.
TEST_F(Plot, ManyPointsRefreshTheWindowAndShortArraysAreAnError)
{
    LinearY();
    const std::vector<double> v(251, 5.0);
    dev.VeltMakeMark(1.5, 0);  // no marks: bars are still drawn
    const std::vector<double> dy(251, 1.0);
    dev.PlotData(v, v, v, dy, 250, false, false, false);
    // Four refreshes: the timing test below shows two in the pass of the bars and two in the pass
    // of the marks.
    EXPECT_EQ(CallsNamed(window.Calls, "Refresh").size(), 4u);
    EXPECT_EQ(Lines().size(), 750u);
    EXPECT_TRUE(CircleCentres(window.Calls).empty());

    window.Calls.clear();
    // A count the arrays cannot hold throws before any call. So do short dx arrays while x bars
    // are on.
    EXPECT_THROW(dev.PlotData(v, v, v, dy, 251, false, false, false), GraphError);
    const std::vector<double> shortDx(10, 1.0);
    EXPECT_THROW(dev.PlotData(v, shortDx, v, dy, 20, true, false, false), GraphError);
    EXPECT_TRUE(window.Calls.empty());
    dev.PlotData(v, shortDx, v, dy, 20, false, false, false);  // x uncertainties not read
    EXPECT_FALSE(window.Calls.empty());
}

// Marks between refreshes are batched. Circles go out as Circles runs, three here, while paths
// stay one call per mark. Either way the fill colour is set once per run and put back, which gives
// six calls, and every window setting made beforehand is restored afterwards.
TEST_F(Plot, TheMarksBetweenTwoRefreshesGoToTheDeviceTogether)
{
    LinearY();
    const std::vector<double> x(251, 5.0);
    const std::vector<double> none(251, 0.0);
    for (const auto& [type, shape] : {std::pair{5, "Circle"}, {3, "Path StrokeAndFill"}}) {
        // The window state is set directly, so it can be checked as restored after the plot.
        window.SetForeColor(255);
        window.SetFillColor(0xFF0000);
        window.SetFillStyle(1);
        window.SetLine(2, 3);
        window.Calls.clear();
        dev.VeltMakeMark(1.5, type);
        dev.PlotData(x, none, x, none, 250, false, false, false);
        std::vector<std::size_t> marksAtRefresh;
        std::size_t marks = 0;
        std::size_t drawings = 0;
        for (const std::string& call : window.Calls) {
            if (call == "Refresh")
                marksAtRefresh.push_back(marks);
            if (call.starts_with(shape)) {
                ++drawings;
                // A Circles run counts as many marks as it has centres, and a path counts as one
                // mark. The prefix Circle also matches Circles.
                marks += type == 5 ? CircleCentres({call}).size() : 1;
            }
        }
        // The pass of the bars refreshes twice before the first mark.
        EXPECT_EQ(marksAtRefresh, (std::vector<std::size_t>{0, 0, 100, 200})) << type;
        EXPECT_EQ(marks, 250u) << type;
        EXPECT_EQ(drawings, type == 5 ? 3u : 250u) << type;
        EXPECT_EQ(CallsNamed(window.Calls, "SetFillColor").size(), 6u) << "one setting per run " << type;
        EXPECT_EQ(window.ForeColor(), 255u) << type;
        EXPECT_EQ(window.FillColor(), 0xFF0000u) << type;
        EXPECT_EQ(window.FillStyle(), 1) << type;
        EXPECT_EQ(window.LineWidth(), 2) << type;
        EXPECT_EQ(window.LineStyle(), 3) << type;
    }
}

// Point 1 has dx 0, so it gets no x bar. The x value 1e308 is finite but maps beyond any pixel
// coordinate.
TEST_F(Plot, PointsThatAreNotNumbersOrBeyondAnyPixelAreLeftOut)
{
    LinearY();
    const double nan = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> x{0, 1, nan, 3, 1e308, 5};
    const std::vector<double> dx{0, 0, 0, 0, 0, inf};
    const std::vector<double> y{0, 5, 5, inf, 5, 5};
    const std::vector<double> dy{0, 2, 2, 2, 2, nan};
    dev.PlotData(x, dx, y, dy, 5, true, false, false);
    // point 1 draws its bar and caps; points 2 to 4 nothing; point 5 has a
    // mark but no bars, its uncertainties being no numbers
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_EQ(CircleCentres(window.Calls).size(), 2u);
}

}  // namespace
