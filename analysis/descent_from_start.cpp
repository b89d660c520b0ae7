#include "analysis/descent_from_start.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <span>
#include <utility>

#include "analysis/fit_progress.h"
#include "analysis/minimiser_errors.h"
#include "analysis/minimum_polish.h"
#include "analysis/restart_policy.h"
#include "analysis/vector_sums.h"

namespace {

// How closely the linearised model of the minimum must give the sum at a
// point of its basin, as a fraction of the sum's rise above the minimum.
constexpr double kBasinModelAgreement = 0.1;

// The fit's minimum as a descent from the start values sees it.
struct Basin {
    FitPoint Minimum;
    double SumSq;
    std::vector<double> Within;  // a standard deviation of each value
    bool Linear;                 // the Jacobian at the minimum is at hand
};

// Within the given distance of every value of the minimum; or where the
// minimum's own linearised model, f + J (x - minimum), gives the sum at
// x to a tenth of its rise above the minimum, the valley between being
// the paraboloid round the minimum.
bool InBasin(const MinimiserState& state, const Basin& basin, double sumSq, std::span<const double> x)
{
    const std::size_t m = state.M;
    const std::size_t n = state.N;
    bool near = true;
    for (std::size_t i = 0; i < n; ++i)
        near = near && std::fabs(x[i] - basin.Minimum.X[i]) <= basin.Within[i];
    if (near)
        return true;
    if (!basin.Linear)
        return false;
    double predicted = 0;
    for (std::size_t p = 0; p < m; ++p) {
        double v = basin.Minimum.F[p];
        for (std::size_t i = 0; i < n; ++i)
            v += state.Jacobian[i * m + p] * (x[i] - basin.Minimum.X[i]);
        predicted += v * v;
    }
    const double rise = predicted - basin.SumSq;
    return rise > 0 && std::fabs(sumSq - predicted) <= kBasinModelAgreement * rise;
}

// Counts the steps of a descent from the start without showing them:
// the panel goes on showing the fit's minimum, its sums never rising,
// unless the descent's result replaces it. With a minimum, the steps end
// once they enter its basin: from there they would only reach it again.
PolishProgress Counter(const MinimiserState& state, int& steps, const Basin* basin)
{
    return [&steps, basin, &state](double sumSq, std::span<const double> x) {
        ++steps;
        return basin == nullptr || !InBasin(state, *basin, sumSq, x);
    };
}

// One standard deviation of each value: the error, scaled down by
// sqrt(chi-square / ndf) where the uncertainties overstate the scatter
// (unit weights on precise data make the errors far wider than the
// valley's real width).
std::vector<double> Deviations(const MinimiserState& state, const std::vector<double>& err)
{
    const double ndf = static_cast<double>(state.M) - static_cast<double>(state.N);
    const double scale = ndf > 0 ? std::min(1.0, std::sqrt(state.SumSq / ndf)) : 1.0;
    std::vector<double> sd(err.size());
    for (std::size_t i = 0; i < err.size(); ++i)
        sd[i] = err[i] * scale;
    return sd;
}

}  // namespace

bool LostTheirWay(FitOutcome outcome)
{
    return outcome == FitOutcome::StepTooSmall || outcome == FitOutcome::DependentParameters;
}

void TryFromStart(MinimiserState& state, MinSumSqResult& result, const FitPoint& start,
                  const std::vector<double>& startE, const Descent& descent, bool jacobianAtMinimum)
{
    const double before = result.Completed() ? state.SumSq : std::numeric_limits<double>::infinity();
    const double reachedSum = state.SumSq;
    Basin basin{{state.X, state.F},
                reachedSum,
                descent.StopNearMinimum ? Deviations(state, result.Err) : std::vector<double>{},
                jacobianAtMinimum};
    // Start values already in the minimum's basin lead to no other.
    if (descent.StopNearMinimum && InBasin(state, basin, SumOfSquares(start.F), start.X))
        return;
    state.X = start.X;
    state.F = start.F;
    state.SumSq = SumOfSquares(state.F);
    int steps = 0;
    const PolishEnd polish =
        PolishMinimum(state.Residuals, state.X, state.F, state.SumSq, DifferenceSteps(state.X, startE),
                      state.StartJacobian, state.HaveStartJacobian, descent.Damping, state.Work,
                      Counter(state, steps, descent.StopNearMinimum ? &basin : nullptr));
    state.HaveStartJacobian = false;
    // A descent that never moved has only the forward differences for
    // its errors, and the start values for its minimum: the fit's is as good.
    if (polish.Moved && !polish.Stopped && polish.AtEnd && polish.Converged &&
        state.SumSq <= before * (1 + descent.Tolerance)) {
        state.Iteration += steps;
        state.Progress.Update(state.Iteration, state.SumSq, state.X);
        ParameterErrors errors = ErrorsFromCovariance(polish.AtEnd->Cov, state.N);
        state.E = startE;
        AdjustAccuracies(state, errors.Err);
        result.Outcome = FitOutcome::Converged;
        result.BadParameter = 0;
        result.Reliable = true;
        StoreErrors(result, state.SumSq, std::move(errors));
        return;
    }
    state.X = std::move(basin.Minimum.X);
    state.F = std::move(basin.Minimum.F);
    state.SumSq = reachedSum;
}
