#include "analysis/fit_covariance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "analysis/gram_inverse.h"
#include "analysis/residual_function.h"
#include "analysis/vector_sums.h"

namespace {

// Residuals linear in the parameters: f = A p - y, A given by columns.
class LinearResiduals : public ResidualFunction {
public:
    LinearResiduals(std::vector<std::vector<double>> columns, std::vector<double> y)
        : columns_(std::move(columns)), y_(std::move(y))
    {
    }
    bool Residuals(std::span<const double> p, std::span<double> f) override
    {
        for (std::size_t j = 0; j < y_.size(); ++j) {
            f[j] = -y_[j];
            for (std::size_t i = 0; i < p.size(); ++i)
                f[j] += columns_[i][j] * p[i];
        }
        return true;
    }

private:
    std::vector<std::vector<double>> columns_;
    std::vector<double> y_;
};

std::optional<JacobianSolution> SolveAt(ResidualFunction& fn, const std::vector<double>& x,
                                        const std::vector<double>& f, const std::vector<double>& steps)
{
    JacobianWork work(f.size(), x.size());
    std::vector<double> j(f.size() * x.size());
    return CentralJacobian(fn, x, steps, j, work) ? SolveLinearised(j, f, f.size(), x.size(), work) : std::nullopt;
}

TEST(SolveLinearised, GivesTheInverseNormalMatrixAndTheExactStepOfALinearProblem)
{
    // Columns (1, 1, 1) and (0, 1, 2): J'J = [[3, 3], [3, 5]], inverse
    // [[5, -3], [-3, 3]] / 6; y = (1, 2, 4) has the solution (5/6, 3/2).
    LinearResiduals fn({{1, 1, 1}, {0, 1, 2}}, {1, 2, 4});
    const std::vector<double> x{0, 0};
    std::vector<double> f(3);
    fn.Residuals(x, f);
    const auto solution = SolveAt(fn, x, f, {0.1, 0.1});
    ASSERT_TRUE(solution.has_value());
    const double cov[] = {5.0 / 6, -0.5, -0.5, 0.5};
    for (int k = 0; k < 4; ++k)
        EXPECT_NEAR(solution->Cov[k], cov[k], 1e-12) << k;
    EXPECT_NEAR(solution->NewtonStep[0], 5.0 / 6, 1e-12);
    EXPECT_NEAR(solution->NewtonStep[1], 1.5, 1e-12);
}

// The same linear problem: J'f = (-7, -10) at 0, so the predicted decrease
// of the exact step is f'J (J'J)^-1 J'f = (5 * 49 - 6 * 70 + 3 * 100) / 6.
TEST(SolveLinearised, PredictsTheDecreaseOfTheSum)
{
    LinearResiduals fn({{1, 1, 1}, {0, 1, 2}}, {1, 2, 4});
    const std::vector<double> x{0, 0};
    std::vector<double> f(3);
    fn.Residuals(x, f);
    EXPECT_NEAR(SolveAt(fn, x, f, {0.1, 0.1})->Decrease, 125.0 / 6, 1e-12);
}

// A nonlinear model, where the two halves of a central Jacobian must give
// it to the bit and the forward differences their first-order slopes.
TEST(CentralJacobian, InTwoHalvesIsTheSameToTheBitAndItsUpperHalfGivesForwardDifferences)
{
    class Decay : public ResidualFunction {
    public:
        bool Residuals(std::span<const double> p, std::span<double> f) override
        {
            for (std::size_t j = 0; j < f.size(); ++j)
                f[j] = p[1] * std::exp(p[0] * static_cast<double>(j)) - 1;
            return true;
        }
    } fn;
    const std::vector<double> x{-0.3, 2}, steps{1e-4, 1e-3};
    std::vector<double> f(5);
    fn.Residuals(x, f);
    JacobianWork work(5, 2);
    std::vector<double> whole(10), halves(10), forward(10);
    ASSERT_TRUE(CentralJacobian(fn, x, steps, whole, work));
    ASSERT_TRUE(PlusSide(fn, x, steps, halves, work));
    ASSERT_TRUE(ForwardJacobian(halves, f, steps, forward));
    ASSERT_TRUE(CompleteCentral(fn, x, steps, halves, work));
    EXPECT_EQ(halves, whole);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_NEAR(forward[i], whole[i], 1e-3 * (std::fabs(whole[i]) + 1e-3)) << i;
}

// Column norms of Jacobians whose slopes are near the ends of the double
// range: the plain sum of squares would overflow or underflow.
TEST(Norm, IsExactAcrossTheWholeRangeOfDoubles)
{
    struct Case {
        std::vector<double> V;
        double Length;
    };
    const Case cases[] = {
        {{3, -4}, 5},
        {{3e200, 4e200}, 5e200},
        {{-3e-200, 4e-200}, 5e-200},
        {{0, 0}, 0},
        {{}, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Norm(c.V), c.Length, 1e-15 * c.Length) << c.Length;
    EXPECT_TRUE(std::isinf(Norm(std::vector<double>{1, std::numeric_limits<double>::infinity()})));
}

// Damping 0 is the Gauss-Newton step; a heavy damping turns the step toward
// steepest descent, s_i ~ -(J'f)_i / (damping scale_i^2), and shortens it.
TEST(DampedStep, GoesFromGaussNewtonToSteepestDescent)
{
    const std::vector<double> j{1, 1, 1, 0, 1, 2};  // by columns
    const std::vector<double> f{-1, -2, -4};
    const std::vector<double> scale{1, 2};
    JacobianWork work(3, 2);
    const auto exact = DampedStep(j, f, 3, 2, 0, scale, work);
    ASSERT_TRUE(exact.has_value());
    EXPECT_NEAR((*exact)[0], 5.0 / 6, 1e-12);
    EXPECT_NEAR((*exact)[1], 1.5, 1e-12);
    const double damping = 1e8;
    const auto steep = DampedStep(j, f, 3, 2, damping, scale, work);
    ASSERT_TRUE(steep.has_value());
    EXPECT_NEAR((*steep)[0], 7 / (damping * 1), 1e-6 * 7 / damping);
    EXPECT_NEAR((*steep)[1], 10 / (damping * 4), 1e-6 * 10 / (damping * 4));
}

TEST(DifferenceSteps, FollowTheParameterAndNeverExceedTheAccuracy)
{
    const double r = std::cbrt(std::numeric_limits<double>::epsilon());
    const struct {
        double X, E, Step;
    } cases[] = {
        {1000, 1, r * 1000},     // a fine step for a large value
        {-1000, 1, r * 1000},    // the sign does not matter
        {0, 0.01, r * 1},        // near 0: a hundred accuracies
        {1e6, 1e-9, 1e-9},       // never coarser than the accuracy
        {2, -0.5, r * 50},       // a negative accuracy counts by its size
    };
    for (const auto& c : cases) {
        const std::vector<double> steps = DifferenceSteps(std::vector<double>{c.X}, std::vector<double>{c.E});
        EXPECT_DOUBLE_EQ(steps[0], c.Step) << c.X << " " << c.E;
    }
}

TEST(SolveLinearised, RefusesAJacobianWithoutFullRankOrWithoutSteps)
{
    struct Case {
        const char* name;
        std::vector<std::vector<double>> columns;
        std::vector<double> steps;
    };
    const Case cases[] = {
        {"equal columns", {{1, 2, 3}, {1, 2, 3}}, {0.1, 0.1}},
        {"a zero column", {{1, 2, 3}, {0, 0, 0}}, {0.1, 0.1}},
        {"a zero step", {{1, 1, 1}, {0, 1, 2}}, {0.1, 0}},
    };
    for (const Case& c : cases) {
        LinearResiduals fn(c.columns, {1, 2, 3});
        const std::vector<double> x{1, 1};
        std::vector<double> f(3);
        fn.Residuals(x, f);
        EXPECT_FALSE(SolveAt(fn, x, f, c.steps).has_value()) << c.name;
    }
}

TEST(ErrorsFromCovariance, AZeroOrNegativeVarianceGivesAZeroErrorAndNoCorrelation)
{
    const std::vector<double> cov{4, 1, 0, 1, 0, 0, 0, 0, -1};
    const ParameterErrors e = ErrorsFromCovariance(cov, 3);
    EXPECT_EQ(e.Err, (std::vector<double>{2, 0, 0}));
    EXPECT_EQ(e.Corr[0], 1);
    for (int k : {1, 2, 3, 5, 6, 7, 8})
        EXPECT_EQ(e.Corr[k], 0) << k;
}

TEST(GramInverse, BorderingAndRemovingKeepTheInverseOfTheGramMatrix)
{
    // Three independent unit vectors, none orthogonal to its neighbour.
    const std::vector<std::vector<double>> g{{1, 0, 0}, {0.6, 0.8, 0}, {0, 0.6, 0.8}};
    auto dot = [&](std::size_t a, std::size_t b) {
        return g[a][0] * g[b][0] + g[a][1] * g[b][1] + g[a][2] * g[b][2];
    };
    std::vector<double> h;
    for (std::size_t i = 0; i < 3; ++i) {
        std::vector<double> w;
        for (std::size_t k = 0; k < i; ++k)
            w.push_back(dot(k, i));
        ASSERT_TRUE(BorderGramInverse(h, i, w)) << i;
    }
    auto expectInverse = [&](const std::vector<std::size_t>& order) {
        const std::size_t n = order.size();
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = 0; b < n; ++b) {
                double sum = 0;
                for (std::size_t k = 0; k < n; ++k)
                    sum += h[a * n + k] * dot(order[k], order[b]);
                EXPECT_NEAR(sum, a == b ? 1 : 0, 1e-12) << a << "," << b;
            }
    };
    expectInverse({0, 1, 2});
    // Removing direction 0 renumbers the last one as 0.
    ASSERT_TRUE(RemoveGramDirection(h, 3, 0));
    expectInverse({2, 1});
    // A direction in the span of the others cannot be bordered.
    const std::vector<double> again{dot(2, 1), 1.0};
    EXPECT_FALSE(BorderGramInverse(h, 2, again));
    expectInverse({2, 1});
}

}  // namespace
