/*
 * Checks VeltSpline, which finds the second derivatives at the nodes of a cubic spline with
 * natural or given end slopes. It also checks VeltBezierCtrl, which turns those derivatives into
 * the two inner Bezier ordinates of each segment. The tests compare the Bezier form with the
 * spline's value, slope and curvature, and check which abscissas are refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/cubic_spline.h"

namespace {

// Holds the second derivatives at the nodes and the two control ordinates of each segment.
struct Bezier {
    std::vector<double> y2, c1, c2;
};

// Uses natural ends on both sides. VeltSpline's success is checked, and the controls are then
// derived from its result.
Bezier Controls(const std::vector<double>& x, const std::vector<double>& y)
{
    Bezier b;
    EXPECT_TRUE(VeltSpline(x, y, kNaturalEnd, kNaturalEnd, b.y2));
    VeltBezierCtrl(x, y, b.y2, b.c1, b.c2);
    return b;
}

TEST(Spline, PointsOnALineGiveStraightControlsAtOneAndTwoThirds)
{
    // Uneven spacing, including a last step of one unit, on the line y = 1 - 2x. All second
    // derivatives must vanish, and the controls must fall on the chord.
    const std::vector<double> x{0, 10, 30, 60, 61};
    std::vector<double> y;
    for (const double v : x)
        y.push_back(1 - 2 * v);
    const Bezier b = Controls(x, y);
    for (std::size_t i = 0; i < b.y2.size(); ++i)
        EXPECT_NEAR(b.y2[i], 0, 1e-12) << i;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        EXPECT_NEAR(b.c1[i], y[i] + (y[i + 1] - y[i]) / 3, 1e-9) << i;
        EXPECT_NEAR(b.c2[i], y[i] + 2 * (y[i + 1] - y[i]) / 3, 1e-9) << i;
    }
}

TEST(Spline, TheBezierFormIsTheSplineWithContinuousSlopeAndCurvature)
{
    const std::vector<double> x{0, 3, 4, 9, 15, 16.5};
    const std::vector<double> y{2, -1, 5, 0, 7, 7.5};
    const Bezier b = Controls(x, y);
    EXPECT_DOUBLE_EQ(b.y2.front(), 0) << "natural ends";
    EXPECT_DOUBLE_EQ(b.y2.back(), 0);
    for (std::size_t i = 0; i + 1 < x.size(); ++i) {
        const double h = x[i + 1] - x[i];
        // the midpoint of the Bezier segment is the spline's value there
        const double spline = (y[i] + y[i + 1]) / 2 - (b.y2[i] + b.y2[i + 1]) * h * h / 16;
        const double bezier = (y[i] + 3 * b.c1[i] + 3 * b.c2[i] + y[i + 1]) / 8;
        EXPECT_NEAR(bezier, spline, 1e-9) << i;
    }
    for (std::size_t i = 1; i + 1 < x.size(); ++i) {
        const double hl = x[i] - x[i - 1];
        const double hr = x[i + 1] - x[i];
        // The end slopes of a Bezier over width h are 3(P1 - P0)/h and 3(P3 - P2)/h, and its end
        // curvatures are 6(P0 - 2P1 + P2)/h² and 6(P1 - 2P2 + P3)/h². Each must match across the
        // node.
        const double slopeIn = 3 * (y[i] - b.c2[i - 1]) / hl;
        const double slopeOut = 3 * (b.c1[i] - y[i]) / hr;
        EXPECT_NEAR(slopeIn, slopeOut, 1e-9) << "node " << i;
        const double curvatureIn = 6 * (y[i] - 2 * b.c2[i - 1] + b.c1[i - 1]) / (hl * hl);
        const double curvatureOut = 6 * (b.c2[i] - 2 * b.c1[i] + y[i]) / (hr * hr);
        EXPECT_NEAR(curvatureIn, curvatureOut, 1e-9) << "node " << i;
    }
}

TEST(Spline, GivenEndSlopesAreKept)
{
    const std::vector<double> x{0, 1, 3};
    const std::vector<double> y{0, 1, 0};
    std::vector<double> y2, c1, c2;
    ASSERT_TRUE(VeltSpline(x, y, 2.0, -1.5, y2));
    VeltBezierCtrl(x, y, y2, c1, c2);
    // The first segment has width 1 and the last has width 2, hence the divisors.
    EXPECT_NEAR(3 * (c1[0] - y[0]) / 1, 2.0, 1e-9);
    EXPECT_NEAR(3 * (y[2] - c2[1]) / 2, -1.5, 1e-9);
}

TEST(Spline, AbscissasThatLeaveNoSolutionAreRefused)
{
    std::vector<double> y2;
    // Repeated abscissas, whether neighbours or not, are refused, and so is a single point. A
    // decreasing sequence is accepted.
    EXPECT_FALSE(VeltSpline({0, 1, 1, 2}, {0, 1, 2, 3}, kNaturalEnd, kNaturalEnd, y2)) << "equal neighbours";
    EXPECT_FALSE(VeltSpline({0, 1, 0}, {0, 1, 2}, kNaturalEnd, kNaturalEnd, y2)) << "a node between equal ones";
    EXPECT_FALSE(VeltSpline({0}, {0}, kNaturalEnd, kNaturalEnd, y2)) << "one point";
    EXPECT_TRUE(VeltSpline({5, 3, 0}, {0, 1, 2}, kNaturalEnd, kNaturalEnd, y2)) << "decreasing is fine";
}

}  // namespace
