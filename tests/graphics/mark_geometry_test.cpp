/*
 * Tests geometry helpers for plot marks, error bars and axes. MarkShapeOf and MarkFilledBlack turn
 * a mark type number into a shape and a black-fill flag. MarkVertices gives a polygon with the
 * area of a circle of radius R, centred on the point. ErrorBarOf and PlotValue place error bar
 * ends on linear or log10 axes. The axis helpers check division counts, space the major ticks,
 * place minor log ticks, and size labels and offsets. PolygonArea and Centroid measure the
 * returned vertices.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "graphics/axis_ticks.h"
#include "graphics/error_bar.h"
#include "graphics/mark_shape.h"

namespace {

double PolygonArea(const std::vector<PixelPoint>& p)
{
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const PixelPoint& a = p[i];
        const PixelPoint& b = p[(i + 1) % p.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    // The shoelace sum is halved and made positive, so the corner order does not matter.
    return std::abs(twice) / 2;
}

PixelPoint Centroid(const std::vector<PixelPoint>& p)
{
    PixelPoint c;
    for (const PixelPoint& v : p) {
        // Dividing each corner by the count as it is added gives the mean of the corners.
        c.X += v.X / static_cast<double>(p.size());
        c.Y += v.Y / static_cast<double>(p.size());
    }
    return c;
}

TEST(MarkShape, TypesCycleThroughFiveShapesHollowThenBlack)
{
    using K = MarkShapeKind;
    struct Case {
        int type;
        K shape;
        bool black;
    };
    const Case cases[] = {{0, K::None, false},          {-4, K::TriangleUp, false},       {1, K::TriangleUp, false},
                          {2, K::TriangleDown, false},  {3, K::Square, false},      {4, K::Diamond, false},
                          {5, K::Circle, false},        {6, K::TriangleUp, true},   {8, K::Square, true},
                          {10, K::Circle, true},        {13, K::Square, true},      {-1, K::None, false}};
    // Types 1-5 give the shapes hollow and 6-10 the same shapes black; 8 and 13 both give a black
    // square, and 0 and -1 give no shape.
    for (const Case& c : cases) {
        EXPECT_EQ(MarkShapeOf(c.type), c.shape) << c.type;
        EXPECT_EQ(MarkFilledBlack(c.type), c.black) << c.type;
    }
}

TEST(MarkShape, EveryPolygonHasTheAreaOfTheCircleAndIsCentredOnThePoint)
{
    const double R = 85.04;  // 1.5 mm on a printer page, in twips
    const double circle = std::numbers::pi * R * R;
    for (const MarkShapeKind shape :
         {MarkShapeKind::TriangleUp, MarkShapeKind::TriangleDown, MarkShapeKind::Square, MarkShapeKind::Diamond}) {
        const std::vector<PixelPoint> v = MarkVertices(shape, 1000, 2000, R);
        // The area must match pi R^2 to within one part in a million.
        EXPECT_NEAR(PolygonArea(v), circle, 1e-6 * circle) << int(shape);
        EXPECT_NEAR(Centroid(v).X, 1000, 1e-9) << int(shape);
        EXPECT_NEAR(Centroid(v).Y, 2000, 1e-9) << int(shape);
    }
    // Circle and None return no vertices.
    EXPECT_TRUE(MarkVertices(MarkShapeKind::Circle, 0, 0, R).empty());
    EXPECT_TRUE(MarkVertices(MarkShapeKind::None, 0, 0, R).empty());
}

TEST(MarkShape, SidesAndOrientation)
{
    const double R = 85.04;
    const auto up = MarkVertices(MarkShapeKind::TriangleUp, 0, 0, R);
    // The side s comes from sqrt(3)/4 x s^2 = pi R^2, giving s = 85.04 x 2.694 = 229.1.
    EXPECT_NEAR(up[2].X - up[0].X, 229.1, 0.05);  // triangle side
    EXPECT_LT(up[1].Y, up[0].Y);                  // apex above the base: device y grows downwards
    const auto down = MarkVertices(MarkShapeKind::TriangleDown, 0, 0, R);
    EXPECT_GT(down[1].Y, down[0].Y);
    const auto square = MarkVertices(MarkShapeKind::Square, 0, 0, R);
    // The square's side is R sqrt(pi) = 150.73; the diamond is this square turned, so its width is
    // the diagonal, 150.73 sqrt 2.
    EXPECT_NEAR(square[2].X - square[1].X, 150.73, 0.01);
    EXPECT_NEAR(square[0].Y - square[1].Y, 150.73, 0.01);
    const auto diamond = MarkVertices(MarkShapeKind::Diamond, 0, 0, R);
    EXPECT_NEAR(diamond[2].X - diamond[0].X, 150.73 * std::numbers::sqrt2, 0.01);
    EXPECT_DOUBLE_EQ(diamond[0].Y, 0);
}

TEST(ErrorBar, EndsOnLinearAndLogarithmicAxes)
{
    struct Case {
        double v, err;
        bool log;
        bool plotted;
        BarEnd low, high;
    };
    const Case cases[] = {
        {5, 2, false, true, {3, false}, {7, false}},
        {-5, 2, false, true, {-7, false}, {-3, false}},
        {10, 9, true, true, {0, false}, {std::log10(19.0), false}},
        // counts of 1 +- 1: the low end reaches the edge of the plot area
        {1, 1, true, true, {0, true}, {std::log10(2.0), false}},
        // a bar end below zero is never reflected above the point
        {1, 3, true, true, {0, true}, {std::log10(4.0), false}},
        // a negative uncertainty swaps the ends; the one that is not positive still goes to the edge
        {1, -2, true, true, {std::log10(3.0), false}, {0, true}},
        {0, 1, true, false, {}, {}},
        {-2, 1, true, false, {}, {}},
        {std::nan(""), 1, false, false, {}, {}},
        {1, std::numeric_limits<double>::infinity(), false, false, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<ErrorBar> bar = ErrorBarOf(c.v, c.err, c.log);
        ASSERT_EQ(bar.has_value(), c.plotted) << c.v << " +- " << c.err;
        if (!bar)
            continue;
        EXPECT_EQ(bar->Low.AtLowEdge, c.low.AtLowEdge) << c.v << " +- " << c.err;
        EXPECT_EQ(bar->High.AtLowEdge, c.high.AtLowEdge) << c.v << " +- " << c.err;
        // Value is compared only for ends that are not placed at the low edge.
        if (!c.low.AtLowEdge) {
            EXPECT_DOUBLE_EQ(bar->Low.Value, c.low.Value) << c.v << " +- " << c.err;
        }
        if (!c.high.AtLowEdge) {
            EXPECT_DOUBLE_EQ(bar->High.Value, c.high.Value) << c.v << " +- " << c.err;
        }
    }
    // PlotValue gives log10 on a log axis and the value unchanged otherwise; 0 has no logarithm
    // and gives no value.
    EXPECT_EQ(PlotValue(100, true), 2.0);
    EXPECT_EQ(PlotValue(-100, false), -100.0);
    EXPECT_FALSE(PlotValue(0, true));
}

TEST(AxisTicks, DivisionsFromOneToTheLimit)
{
    EXPECT_FALSE(AxisDivisionsOk(0));
    EXPECT_FALSE(AxisDivisionsOk(-2));
    EXPECT_TRUE(AxisDivisionsOk(1));
    // Both 1 and kMaxAxisDivisions pass, so the allowed range includes both ends.
    EXPECT_TRUE(AxisDivisionsOk(kMaxAxisDivisions));
    EXPECT_FALSE(AxisDivisionsOk(kMaxAxisDivisions + 1));
    // Zero divisions give no major ticks.
    EXPECT_TRUE(MajorTicks(0, 1, 0).empty());
    EXPECT_TRUE(MinorLogTicks(0, 1, 5000).empty());
}

TEST(AxisTicks, MajorTicksEquallySpacedMinorTicksAtLogarithms)
{
    // n divisions give n + 1 ticks spaced (end - start) / n, and a falling range counts down.
    EXPECT_EQ(MajorTicks(100, 500, 4), (std::vector<double>{100, 200, 300, 400, 500}));
    EXPECT_EQ(MajorTicks(500, 100, 2), (std::vector<double>{500, 300, 100}));
    // Two decades over 0 to 2000 make 1000 per decade, with ticks at 1000 log10(k) for k from 2 to
    // 9 in each decade: 8 per decade, 16 in all.
    const std::vector<double> minor = MinorLogTicks(0, 2000, 2);
    ASSERT_EQ(minor.size(), 16u);
    EXPECT_NEAR(minor[0], 1000 * std::log10(2.0), 1e-9);
    EXPECT_NEAR(minor[7], 1000 * std::log10(9.0), 1e-9);
    EXPECT_NEAR(minor[8], 1000 + 1000 * std::log10(2.0), 1e-9);
    // On a falling range the ticks run down from the start, so the second one is at 1000 - 1000
    // log10 3.
    EXPECT_NEAR(MinorLogTicks(1000, 0, 1)[1], 1000 - 1000 * std::log10(3.0), 1e-9);
}

TEST(AxisTicks, LayoutOfTicksLabelsAndTitle)
{
    struct Case {
        double tickMm;
        bool printer;
        double points, side, tick, minor, label, title;
    };
    const double p2 = 2 * 1.5 * 72 / 25.4;  // 8.5 points on paper for 2 mm ticks
    const Case cases[] = {
        {2, true, p2, 1, 0.2, 0.12, -0.5, -1.0},
        {-2, true, p2, -1, -0.2, -0.12, 0.5, 1.0},
        {3, false, 3 * 2 * 72 / 25.4, 1, 0.3, 0.18, -0.9, -1.8},
        {0, true, 0, 0, 0, 0, 0, 0},
    };
    // Tick is tickMm / 10, and the minor tick is 0.6 of it. Label points are tickMm x 1.5 on a
    // printer and x 2 on a window, at 72 / 25.4 points per mm, and the title offset is twice the
    // label offset. A negative tickMm flips Side and every sign, and zero gives all zeros.
    for (const Case& c : cases) {
        const AxisLayout l = AxisLayoutFor(c.tickMm, c.printer);
        EXPECT_NEAR(l.LabelPoints, c.points, 1e-9) << c.tickMm;
        EXPECT_EQ(l.Side, c.side) << c.tickMm;
        EXPECT_NEAR(l.Tick, c.tick, 1e-12) << c.tickMm;
        EXPECT_NEAR(l.MinorTick, c.minor, 1e-12) << c.tickMm;
        EXPECT_NEAR(l.LabelOffset, c.label, 1e-9) << c.tickMm;
        EXPECT_NEAR(l.TitleOffset, c.title, 1e-9) << c.tickMm;
    }
}

}  // namespace
