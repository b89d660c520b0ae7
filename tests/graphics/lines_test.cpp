/*
 * Drives VeltCls line drawing against a recording backend and checks the calls it records. This
 * covers polylines, single lines, chains, Bezier curves, boxes and flood fill. The tests check how
 * a dashed pen carries its pattern across polyline corners, that points which cannot be drawn
 * throw GraphError before anything is drawn, and that a huge segment is dashed only near the page.
 * They also check how a window and a printer differ for boxes and fills. Each test starts with the
 * page set up and the call log empty.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

// A4 landscape at scale 2 on a window: user units are page centimetres,
// 15 twips to the pixel; the pen's unit is 15 twips, a dash 5 pixels.
class Lines : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
        // Drops the calls made while setting up the page, so each test sees only its own calls.
        window.Calls.clear();
    }
    // Page centimetres of a length in twips.
    static double Cm(double twips) { return twips / (1440 / 2.54); }
    std::vector<std::string> DrawnLines() const
    {
        std::vector<std::string> lines;
        for (const std::string& call : window.Calls) {
            // rfind at position 0 acts as a starts-with test, so only Line calls are kept.
            if (call.rfind("Line ", 0) == 0)
                lines.push_back(call);
        }
        return lines;
    }
    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

TEST_F(Lines, ADashedPolylineRunsItsPatternOnAcrossCornersAndEqualPoints)
{
    dev.VeltPen(1, 2);
    const double a = Cm(100);
    const double b = Cm(300);
    // The first leg runs 100 twips along x and the second 200 twips down; the point (1 + a, 10) is
    // given twice.
    dev.VeltDraw({1, 1 + a, 1 + a, 1 + a}, {10, 10, 10, 10 - (b - a)}, 4);
    const std::vector<std::string> withRepeat = DrawnLines();
    window.Calls.clear();
    dev.VeltDraw({1, 1 + a, 1 + a}, {10, 10, 10 - (b - a)}, 3);
    EXPECT_EQ(DrawnLines(), withRepeat) << "the repeated point changes nothing";
    ASSERT_EQ(withRepeat.size(), 3u);
    EXPECT_EQ(window.Calls.back(), "Refresh");
    // twips 0-75 on the first leg; the second leg goes on with 20 twips of gap
    const double x0 = dev.xUsr2Scr(1) / 15;
    const double y0 = dev.yUsr2Scr(10) / 15;
    const auto near = [](const std::string& call, std::vector<double> want) {
        std::istringstream in(call.substr(5));
        for (const double w : want) {
            double got = 0;
            in >> got;
            EXPECT_NEAR(got, w, 0.01) << call;  // page scales are single precision
        }
    };
    near(withRepeat[0], {x0, y0, x0 + 5, y0});
    // Dashes are 75 twips with gaps of 45. The gap after 0-75 runs to 120, so the second leg,
    // which starts at 100, resumes its dash 20 twips in and draws to 95. The next dash starts at
    // 140 and is cut at the leg's end, 200.
    near(withRepeat[1], {x0 + 100.0 / 15, y0 + 20.0 / 15, x0 + 100.0 / 15, y0 + 95.0 / 15});
    near(withRepeat[2], {x0 + 100.0 / 15, y0 + 140.0 / 15, x0 + 100.0 / 15, y0 + 200.0 / 15});
    EXPECT_EQ(dev.VeltPenTra, std::string({1, 75, 45})) << "every polyline starts from the pen's state";
}

TEST_F(Lines, OnePointOrNoneDrawsNothing)
{
    dev.VeltPen(1, 2);
    window.Calls.clear();
    dev.VeltDraw({1}, {1}, 1);
    dev.VeltDraw({}, {}, 0);
    dev.VeltCurve({1}, {1}, 1);
    EXPECT_TRUE(window.Calls.empty());
}

TEST_F(Lines, AStepThatCannotBeDoneThrowsBeforeItDraws)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    dev.VeltPen(1, 2);
    window.Calls.clear();
    EXPECT_THROW(dev.VeltDraw({1, 2, nan, 4}, {1, 2, 3, 4}, 4), GraphError);
    EXPECT_THROW(dev.VeltDraw({1, 2}, {1, 2}, 3), GraphError) << "more points than the arrays hold";
    EXPECT_THROW(dev.VeltLine(0, 0, inf, 1), GraphError);
    EXPECT_THROW(dev.VeltLineScr(nan, 0, 1, 1), GraphError);
    EXPECT_THROW(dev.VeltBox(0, 0, 1, nan, 0), GraphError);
    EXPECT_THROW(dev.VeltCurve({1, 2, inf}, {1, 2, 3}, 3), GraphError);
    EXPECT_THROW(dev.VeltCurve({1, 1.001, 3}, {1, 2, 3}, 3), GraphError) << "one pixel column";
    std::string state = dev.VeltPenTra;
    EXPECT_THROW(dev.VeltTraLine(0, nan, 1, 1, state), GraphError);
    std::string empty;
    // An empty dash state is refused as well.
    EXPECT_THROW(dev.VeltTraLine(0, 0, 1, 1, empty), GraphError);
    // With VeltUseTra false, a point that is not finite still throws, and nothing reaches the
    // backend.
    dev.VeltUseTra = false;
    dev.VeltPen(1, 1);
    window.Calls.clear();
    EXPECT_THROW(dev.VeltDraw({1, 2, 3}, {1, inf, 3}, 3), GraphError);
    EXPECT_TRUE(window.Calls.empty());
}

TEST_F(Lines, ASegmentFarBeyondThePageDashesOnlyNearIt)
{
    dev.VeltPen(1, 2);
    std::string state = dev.VeltPenTra;
    // Dashing the whole two-billion-unit segment would give far more calls than the upper bound,
    // so only the part near the page is dashed.
    dev.VeltTraLine(-1e9, 5, 1e9, 5, state);
    const std::vector<std::string> lines = DrawnLines();
    EXPECT_GT(lines.size(), 100u);
    EXPECT_LT(lines.size(), 3000u);
}

TEST_F(Lines, AChainOfLinesIsItsLinesOneByOneInOneCall)
{
    const std::vector<double> x{1, 2.5, 4, 4.25};
    const std::vector<double> y{10, 7.3, 7.3, 12};
    for (int i = 1; i < 4; ++i)
        dev.VeltLine(x[i - 1], y[i - 1], x[i], y[i]);
    const std::vector<std::string> oneByOne = window.Calls;
    window.Calls.clear();
    // The chain is recorded as one Lines call; WithChainsAsLines expands it into Line calls so it
    // can be compared with drawing the lines one by one.
    dev.VeltLines(x, y, 4);
    ASSERT_EQ(window.Calls.size(), 1u);
    EXPECT_TRUE(window.Calls[0].starts_with("Lines "));
    EXPECT_EQ(WithChainsAsLines(window.Calls), oneByOne);

    // Fewer than two points draw nothing; a point that is no number or lies
    // beyond the arrays is refused before anything is drawn.
    window.Calls.clear();
    dev.VeltLines(x, y, 1);
    EXPECT_THROW(dev.VeltLines({1, std::nan(""), 3}, {1, 2, 3}, 3), GraphError);
    EXPECT_THROW(dev.VeltLines(x, y, 5), GraphError);
    EXPECT_TRUE(window.Calls.empty());
}

TEST_F(Lines, ACurveThroughTwoPointsIsAStraightBezierSegment)
{
    // Two points give one cubic segment whose control points sit at one third and two thirds of
    // the chord, rounded with nearbyint; from x 10 to 40, the controls fall at 20 and 30.
    dev.VeltCurve({1, 4}, {10, 7}, 2);
    const double x1 = dev.xUsr2Pixel(1), y1 = dev.yUsr2Pixel(10);
    const double x2 = dev.xUsr2Pixel(4), y2 = dev.yUsr2Pixel(7);
    std::ostringstream want;
    want << "PolyBezier " << x1 << ' ' << y1 << ' ' << std::nearbyint(x1 + (x2 - x1) / 3) << ' '
         << std::nearbyint(y1 + (y2 - y1) / 3) << ' ' << std::nearbyint(x1 + 2 * (x2 - x1) / 3) << ' '
         << std::nearbyint(y1 + 2 * (y2 - y1) / 3) << ' ' << x2 << ' ' << y2;
    EXPECT_EQ(window.Calls, (std::vector<std::string>{want.str(), "Refresh"}));
}

TEST_F(Lines, ABoxOnAWindowErasesItsInsideAndOnThePrinterIsOnlyAnOutline)
{
    // On the window the box is first filled solid white, then stroked.
    dev.VeltBox(1, 2, 3, 1, 0);
    ASSERT_EQ(window.Calls.size(), 2u);
    EXPECT_EQ(window.Calls[0].rfind("FillSolid ", 0), 0u);
    EXPECT_EQ(window.Calls[0].substr(window.Calls[0].rfind(' ')), " 16777215") << "white";
    EXPECT_EQ(window.Calls[1].rfind("Path Stroke ", 0), 0u);

    // A separate printer backend at scale 1 shows the printer's path for the same box.
    RecordingBackend printer(true, {20, 28});
    VeltCls paper;
    ASSERT_TRUE(paper.VeltGrStr(printer, "LANDSCAPE", 1));
    printer.Calls.clear();
    paper.VeltBox(1, 2, 3, 1, 0);
    ASSERT_EQ(printer.Calls.size(), 1u);
    EXPECT_EQ(printer.Calls[0].rfind("Path Stroke ", 0), 0u);
}

TEST_F(Lines, AFloodFillOnThePrinterSaysItDrewNothing)
{
    // On the window the flood fill reports that it drew.
    EXPECT_TRUE(dev.VeltFill(2, 2, 0));
    RecordingBackend printer(true, {20, 28});
    VeltCls paper;
    ASSERT_TRUE(paper.VeltGrStr(printer, "LANDSCAPE", 1));
    EXPECT_FALSE(paper.VeltFill(2, 2, 0));
}

}  // namespace
