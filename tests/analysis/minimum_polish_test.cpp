#include "analysis/minimum_polish.h"

#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <vector>

#include "analysis/residual_function.h"

namespace {

// Rosenbrock's valley as two residuals, 10 (b - a^2) and 1 - a: long, curved
// and narrow, its bottom at (1, 1) with a sum of 0. A Gauss-Newton step from
// the classic start overshoots; the damping must bring it round the bend.
class Valley : public ResidualFunction {
public:
    bool Residuals(std::span<const double> x, std::span<double> f) override
    {
        f[0] = 10 * (x[1] - x[0] * x[0]);
        f[1] = 1 - x[0];
        return true;
    }
};

// Residuals that cannot be computed for b > 0.5: a step into that region is
// rejected like a step that raises the sum.
class FencedLine : public ResidualFunction {
public:
    bool Residuals(std::span<const double> x, std::span<double> f) override
    {
        if (x[0] > 0.5)
            return false;
        for (std::size_t j = 0; j < f.size(); ++j)
            f[j] = x[0] * static_cast<double>(j) - 4;
        return true;
    }
};

double Sum(const std::vector<double>& f)
{
    double s = 0;
    for (double v : f)
        s += v * v;
    return s;
}

TEST(PolishMinimum, FollowsACurvedValleyToItsBottom)
{
    Valley fn;
    std::vector<double> x{-1.2, 1};
    std::vector<double> f(2);
    fn.Residuals(x, f);
    double sum = Sum(f);
    const std::vector<double> steps{1e-6, 1e-6};
    int stepsTaken = 0;
    std::vector<double> jacobian(2 * 2);
    JacobianWork work(2, 2);
    const PolishEnd end = PolishMinimum(fn, x, f, sum, steps, jacobian, false, 0, work,
                                        [&](double, std::span<const double>) { return ++stepsTaken > 0; });
    EXPECT_TRUE(end.Moved);
    EXPECT_TRUE(end.Converged);
    ASSERT_TRUE(end.AtEnd.has_value());
    EXPECT_NEAR(x[0], 1, 1e-7);
    EXPECT_NEAR(x[1], 1, 1e-7);
    EXPECT_LT(sum, 1e-14);
    EXPECT_EQ(sum, Sum(f));
    EXPECT_GT(stepsTaken, 1);
}

TEST(PolishMinimum, NeverMovesWhereTheResidualsFailOrRise)
{
    FencedLine fn;
    // The unconstrained minimum, 4/3, lies beyond the fence, so every step toward it
    // shortens until it stays inside.
    std::vector<double> x{0};
    std::vector<double> f(5);
    fn.Residuals(x, f);
    double sum = Sum(f);
    const double start = sum;
    std::vector<double> jacobian(5);
    JacobianWork work(5, 1);
    const PolishEnd end = PolishMinimum(fn, x, f, sum, std::vector<double>{1e-6}, jacobian, false, 0, work,
                                        [](double, std::span<const double>) { return true; });
    EXPECT_TRUE(end.Moved);
    EXPECT_LE(x[0], 0.5);
    EXPECT_LT(sum, start);
    std::vector<double> check(5);
    ASSERT_TRUE(fn.Residuals(x, check));
    EXPECT_EQ(Sum(check), sum);
}

}  // namespace
