/*
 * Checks LineMin, a one-dimensional minimiser driven by reverse communication: the caller sets
 * itest to 3 with a start point and its value, and while LineMin answers 1 the caller evaluates
 * the function at the x given and calls again. Search counts those evaluations, not the one at the
 * start, and reports how it ended, 2 for the parabola and 4 when the evaluation budget runs out.
 * Every search here starts at x = 0 and keeps its progress in a LinState.
 */
#include "analysis/line_min.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

struct SearchEnd {
    int Itest;
    double X;
    double F;
    int Evaluations;
};

SearchEnd Search(const std::function<double(double)>& fn, int maxfun, double absacc, double relacc)
{
    LinState state;
    int itest = 3;
    double x = 0;
    double f = fn(0);
    int evaluations = 0;
    LineMin(state, itest, x, f, maxfun, absacc, relacc, 0.5);
    while (itest == 1) {
        f = fn(x);
        ++evaluations;
        LineMin(state, itest, x, f, maxfun, absacc, relacc, 0.5);
    }
    return {itest, x, f, evaluations};
}

TEST(LineMin, AParabolaEndsAtItsVertexAfterThreeEvaluations)
{
    const SearchEnd end = Search([](double x) { return (x + 1) * (x + 1) + 2; }, 20, 0.01, 0.1);
    EXPECT_EQ(end.Itest, 2);
    EXPECT_DOUBLE_EQ(end.X, -1);
    EXPECT_DOUBLE_EQ(end.F, 2);
    EXPECT_EQ(end.Evaluations, 3);
}

TEST(LineMin, AFlatFunctionUsesEveryEvaluationAndKeepsTheStart)
{
    const SearchEnd end = Search([](double) { return 5.0; }, 20, 0.01, 0.1);
    // No evaluation improves on 5, so all 20 of maxfun are spent, the search ends with 4, and x
    // and f stay at the start.
    EXPECT_EQ(end.Itest, 4);
    EXPECT_EQ(end.Evaluations, 20);
    EXPECT_DOUBLE_EQ(end.X, 0);
    EXPECT_DOUBLE_EQ(end.F, 5);
}

TEST(LineMin, FindsMinimaOnEitherSideAndFarAway)
{
    struct Case {
        const char* name;
        std::function<double(double)> fn;
        double minimum;
    };
    const Case cases[] = {
        {"ahead", [](double x) { return (x - 0.8) * (x - 0.8); }, 0.8},
        {"behind, not a parabola", [](double x) { return std::cosh(x + 0.3); }, -0.3},
        {"far ahead", [](double x) { return std::pow(x - 37, 2) + 1; }, 37},
        {"far behind", [](double x) { return 3 * std::pow(x + 12, 2) - 4; }, -12},
    };
    for (const Case& c : cases) {
        const SearchEnd end = Search(c.fn, 40, 1e-6, 1e-8);
        EXPECT_NE(end.Itest, 4) << c.name;
        // The tolerance grows with the distance of the minimum: 0.018 for 0.8, 0.38 for 37.
        EXPECT_NEAR(end.X, c.minimum, 1e-2 * (1 + std::fabs(c.minimum))) << c.name;
        // F must be the function's value at the returned X, not a value from another point.
        EXPECT_DOUBLE_EQ(end.F, c.fn(end.X)) << c.name;
    }
}

TEST(LineMin, ANewSearchForgetsTheLastOne)
{
    LinState state;
    int itest = 3;
    double x = 0;
    double f = -100;
    // A budget of 0 ends the search at once with 4, leaving the start as it was.
    LineMin(state, itest, x, f, 0, 1, 0.1, 0.5);
    EXPECT_EQ(itest, 4);
    EXPECT_DOUBLE_EQ(x, 0);
    EXPECT_DOUBLE_EQ(f, -100);
    itest = 3;
    x = 2;
    f = 7;
    // The second call reports its own start, not the earlier -100, so setting itest to 3 discards
    // what the first search left in state.
    LineMin(state, itest, x, f, 0, 1, 0.1, 0.5);
    EXPECT_EQ(itest, 4);
    EXPECT_DOUBLE_EQ(x, 2);
    EXPECT_DOUBLE_EQ(f, 7);
}

}  // namespace
