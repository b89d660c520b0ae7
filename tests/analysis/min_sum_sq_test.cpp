/*
 * Tests MinSumSq, a least-squares fit that changes the start values x and the steps e in place and
 * returns a MinSumSqResult with outcome, errors, correlations, sum and counts. ModelResiduals
 * turns a model of the parameters into weighted residuals over reference points and can be made to
 * fail from a chosen call on. ProgressLog stands in for the fit's FitProgress and records each
 * pass start and each update. Every test builds the residuals, picks start values and steps, calls
 * MinSumSq with an evaluation limit, and checks the result, the final x and what the log saw.
 */
#include "analysis/min_sum_sq.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <vector>

#include "analysis/fit_progress.h"
#include "analysis/residual_function.h"
#include "reference_fits.h"

namespace {

using Model = std::function<double(std::span<const double> p, double x)>;

// Weighted residuals of a model over reference data; fails where the model
// gives no finite number, or at every point from the failAfter-th call on.
class ModelResiduals : public ResidualFunction {
public:
    ModelResiduals(ReferenceData data, Model model) : data_(std::move(data)), model_(std::move(model)) {}

    // Each residual is (model − Y)/Dy, so a model value of 5 against Y = 4 with Dy = 0.5 gives 2.
    // A failure stops the loop at once and leaves the later entries of f unwritten.
    bool Residuals(std::span<const double> x, std::span<double> f) override
    {
        ++calls;
        // The counter is raised before the test, so a failAfter of 1 fails the very first call, 2
        // lets one call through, and 0 never fails.
        if (failAfter > 0 && calls >= failAfter)
            return false;
        for (std::size_t j = 0; j < data_.X.size(); ++j) {
            f[j] = (model_(x, data_.X[j]) - data_.Y[j]) / data_.Dy[j];
            // A zero Dy makes the residual infinite or NaN, so it counts as a failed evaluation,
            // like a model that returns NaN.
            if (!std::isfinite(f[j]))
                return false;
        }
        return true;
    }
    // The number of residuals MinSumSq is told to expect, one per reference point.
    std::size_t Points() const { return data_.X.size(); }

    // Counts every call, failed ones included. Tests set failAfter before the fit starts.
    int calls = 0;
    int failAfter = 0;

private:
    ReferenceData data_;
    Model model_;
};

// Counts the passes the fit starts, and keeps each update's iteration and sum in order. For the
// parameters it keeps only the latest update.
class ProgressLog : public FitProgress {
public:
    void StartPass() override { ++passes; }
    void Update(int iteration, double sumSq, std::span<const double> x) override
    {
        iterations.push_back(iteration);
        sums.push_back(sumSq);
        last.assign(x.begin(), x.end());
    }
    int passes = 0;
    std::vector<int> iterations;
    std::vector<double> sums;
    std::vector<double> last;
};

// Line has slope p[0] and intercept p[1]. Decay has rate p[0] and amplitude p[1].
double Line(std::span<const double> p, double x) { return p[0] * x + p[1]; }
double Decay(std::span<const double> p, double x) { return p[1] * std::exp(p[0] * x); }

// The start steps of the parameter input: a hundredth of the value, 0.01 for 0.
std::vector<double> Steps(const std::vector<double>& x)
{
    std::vector<double> e;
    // For example {-1, 5} gives {0.01, 0.05}, and {1, 1} gives {0.01, 0.01}.
    for (double v : x)
        e.push_back(v == 0 ? 0.01 : std::fabs(v) / 100);
    return e;
}

struct Expected {
    double Value, Error;
};

// ASSERT_EQ returns from this helper when the fit did not converge, so the remaining checks run
// only on a converged fit. Each value must be within 5% of its expected error, each error within
// 1% of itself, and the sum within a relative 1e-6.
void ExpectFit(const MinSumSqResult& r, const std::vector<double>& x, const std::vector<Expected>& want,
               double correlation, double chi2)
{
    ASSERT_EQ(r.Outcome, FitOutcome::Converged);
    EXPECT_TRUE(r.Reliable);
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR(x[i], want[i].Value, 0.05 * want[i].Error) << "parameter " << i;
        EXPECT_NEAR(r.Err[i], want[i].Error, 0.01 * want[i].Error) << "parameter " << i;
    }
    // Corr is read as a row-major 2×2 matrix, and 1*2+0 is row 1, column 0. A correlation of
    // −0.887 becomes −88.7, which rounds to −89.
    EXPECT_EQ(std::nearbyint(100 * r.Corr[1 * 2 + 0]), correlation);
    EXPECT_NEAR(r.SumSq, chi2, 1e-6 * chi2);
}

TEST(MinSumSq, FitsAStraightLine)
{
    ModelResiduals fn(LineData(), Line);
    std::vector<double> x{1, 1};
    std::vector<double> e = Steps(x);
    ProgressLog log;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
    ExpectFit(r, x, {{2.0336055, 0.0550482}, {0.8323200, 0.3415650}}, -89, 2.263550);
    // One StartPass per pass: the first plus one for each restart.
    EXPECT_EQ(log.passes, 1 + r.Restarts);
    EXPECT_EQ(log.iterations.front(), 0);
    // The last update shows exactly the parameters the fit returns in x.
    EXPECT_EQ(log.last, x);
}

TEST(MinSumSq, FitsAnExponentialDecay)
{
    ModelResiduals fn(DecayData(), Decay);
    std::vector<double> x{-1, 5};
    std::vector<double> e = Steps(x);
    ProgressLog log;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
    ExpectFit(r, x, {{-0.3958894, 0.011839}, {10.13772, 0.345851}}, -77, 21.81274);
    // Each reported sum is no larger than the one before, so updates are only shown for
    // improvements.
    for (std::size_t i = 1; i < log.sums.size(); ++i)
        EXPECT_LE(log.sums[i], log.sums[i - 1]) << "update " << i;
}

TEST(MinSumSq, ExactDataEndAsACompletedFitAtTheExactValues)
{
    ReferenceData exact = LineData();
    for (std::size_t i = 0; i < exact.X.size(); ++i)
        exact.Y[i] = 3 * exact.X[i] - 2;
    ModelResiduals fn(exact, Line);
    std::vector<double> x{1, 1};
    std::vector<double> e = Steps(x);
    ProgressLog log;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
    EXPECT_TRUE(r.Completed());
    EXPECT_NEAR(x[0], 3, 1e-9);
    EXPECT_NEAR(x[1], -2, 1e-9);
    EXPECT_LT(r.SumSq, 1e-18);
    for (double err : r.Err)
        EXPECT_TRUE(std::isfinite(err) && err > 0);
    for (double c : r.Corr)
        EXPECT_TRUE(std::isfinite(c));
}

TEST(MinSumSq, RefusesParametersThatCannotBeDetermined)
{
    struct Case {
        const char* name;
        Model model;
        std::vector<double> start;
        std::vector<double> steps;
        FitOutcome outcome;
        int bad;
    };
    // BadParameter counts from 1. A zero start with a 1e-9 step stops at parameter 2, a parameter
    // the model ignores at parameter 1, and p[0] + p[1] is reported as dependent at parameter 2.
    const Case cases[] = {
        {"a zero start with a step too small for the guard", Line, {1, 0}, {0.01, 1e-9}, FitOutcome::StepTooSmall, 2},
        {"a parameter the model ignores", [](std::span<const double> p, double x) { return p[1] * x; }, {1, 1},
         {0.01, 0.01}, FitOutcome::StepTooSmall, 1},
        {"two parameters that act as one", [](std::span<const double> p, double x) { return (p[0] + p[1]) * x; },
         {1, 1}, {0.01, 0.01}, FitOutcome::DependentParameters, 2},
    };
    for (const Case& c : cases) {
        ModelResiduals fn(LineData(), c.model);
        std::vector<double> x = c.start;
        std::vector<double> e = c.steps;
        ProgressLog log;
        const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.BadParameter, c.bad) << c.name;
        // A refused fit hands back the start values untouched.
        EXPECT_EQ(x, c.start) << c.name;
        EXPECT_FALSE(r.Completed()) << c.name;
    }
}

TEST(MinSumSq, AModelFailureKeepsTheBestPointFound)
{
    // Failing at call 1 leaves no update at all, so bestShown falls back to the sum at x itself.
    // The later values fail part way through the search.
    for (int failAfter : {1, 2, 6, 9, 12}) {
        ModelResiduals fn(DecayData(), Decay);
        fn.failAfter = failAfter;
        std::vector<double> x{-1, 5};
        std::vector<double> e = Steps(x);
        ProgressLog log;
        const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
        EXPECT_EQ(r.Outcome, FitOutcome::ModelFailure) << failAfter;
        // x is a point whose sum was shown, never an untried trial point.
        ModelResiduals check(DecayData(), Decay);
        std::vector<double> f(check.Points());
        ASSERT_TRUE(check.Residuals(x, f));
        double sum = 0;
        for (double v : f)
            sum += v * v;
        const double bestShown = log.sums.empty() ? sum : log.sums.back();
        // The factor 1 + 1e-12 allows for rounding between the fit's sum and this recomputed one.
        EXPECT_LE(sum, bestShown * (1 + 1e-12)) << failAfter;
    }
}

// A model that cannot be computed far from the minimum (here b < 0.8, where
// the first trial of the first line search lands) only turns that search
// back: the fit reaches the minimum as if the model were defined everywhere.
TEST(MinSumSq, ATrialWhereTheModelFailsTurnsTheSearchBack)
{
    // The guard tests p[0], the slope of Line. Below 0.8 the NaN makes ModelResiduals report a
    // failed evaluation.
    Model guarded = [](std::span<const double> p, double x) {
        return p[0] < 0.8 ? std::nan("") : Line(p, x);
    };
    ModelResiduals fn(LineData(), guarded);
    std::vector<double> x{1, 1};
    std::vector<double> e = Steps(x);
    ProgressLog log;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
    // The same expectations as the unguarded straight-line fit.
    ExpectFit(r, x, {{2.0336055, 0.0550482}, {0.8323200, 0.3415650}}, -89, 2.263550);
}

TEST(MinSumSq, TheEvaluationLimitEndsWithResultsButNoVerdict)
{
    ModelResiduals fn(DecayData(), Decay);
    std::vector<double> x{-1, 5};
    std::vector<double> e = Steps(x);
    ProgressLog log;
    // A limit of 6 evaluations stops the decay fit before it converges.
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 6, 0.5, log);
    EXPECT_EQ(r.Outcome, FitOutcome::EvaluationLimit);
    EXPECT_TRUE(r.Completed());
    EXPECT_FALSE(r.Reliable);
    // Errors are still sized one per parameter even when no verdict is given.
    EXPECT_EQ(r.Err.size(), 2u);
}

// The panel's last figure is the fit's: the polishing steps after the last
// start are counted on from its iterations, and the result says the same.
TEST(MinSumSq, TheFinalIterationCountIsTheLastOneTheProgressShowed)
{
    const struct {
        const char* name;
        ReferenceData data;
        Model model;
        std::vector<double> start, e;
        int maxfun;
    } cases[] = {
        {"straight line", LineData(), Line, {1, 1}, Steps({1, 1}), 1000},
        {"exponential decay", DecayData(), Decay, {-1, 5}, Steps({-1, 5}), 1000},
        {"evaluation limit", DecayData(), Decay, {-1, 5}, Steps({-1, 5}), 6},
        {"restarted", LineData(), Line, {1, 1}, {0.5, 2}, 1000},
    };
    for (const auto& c : cases) {
        ModelResiduals fn(c.data, c.model);
        std::vector<double> x = c.start;
        std::vector<double> e = c.e;
        ProgressLog log;
        const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, c.maxfun, 0.5, log);
        ASSERT_TRUE(r.Completed()) << c.name;
        ASSERT_FALSE(log.iterations.empty()) << c.name;
        // The result's iteration count must equal the last iteration any update showed, in every
        // case including a restart and the evaluation limit.
        EXPECT_EQ(r.Iterations, log.iterations.back()) << c.name;
    }
}

TEST(MinSumSq, CoarseAccuraciesRestartWithATenthOfTheErrors)
{
    ModelResiduals fn(LineData(), Line);
    std::vector<double> x{1, 1};
    // Steps far larger than the default hundredth of the values.
    std::vector<double> e{0.5, 2};
    ProgressLog log;
    const MinSumSqResult r = MinSumSq(fn, fn.Points(), x, e, 1000, 0.5, log);
    EXPECT_GE(r.Restarts, 1);
    EXPECT_EQ(log.passes, 1 + r.Restarts);
    EXPECT_TRUE(r.Reliable);
    for (std::size_t i = 0; i < 2; ++i)
        EXPECT_LE(e[i], 0.2 * r.Err[i]) << i;
}

}  // namespace
