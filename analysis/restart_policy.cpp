#include "analysis/restart_policy.h"

#include <cmath>
#include <cstddef>
#include <utility>

#include "analysis/minimiser_errors.h"
#include "analysis/vector_sums.h"

namespace {

// Accuracies finer than this fraction of |x| are never asked for.
constexpr double kFinestRelativeAccuracy = 2e-05;

// The directions can end a start while the minimum is still further
// away than the accuracies (a narrow curved valley seen through stale
// directions): the Gauss-Newton step of the final Jacobian tells.
bool WithinAccuracies(const MinimiserState& state, const std::vector<double>& newtonStep)
{
    for (std::size_t i = 0; i < newtonStep.size(); ++i)
        if (!(std::fabs(newtonStep[i]) <= std::fabs(state.E[i])))
            return false;
    return true;
}

// An accuracy coarser than a fifth of its error (and than the finest
// one ever asked for).
bool TooCoarse(const MinimiserState& state, std::size_t i, double err)
{
    return err > 0 && std::fabs(state.E[i]) > 2 * (err / 10) &&
           std::fabs(state.E[i]) > kFinestRelativeAccuracy * std::fabs(state.X[i]);
}

}  // namespace

bool CallsForRestart(MinimiserState& state, PowellIteration& powell, int restarts, ParameterErrors& errors,
                     std::vector<double>& newtonStep)
{
    // A restart takes the errors only for its accuracies and the
    // Gauss-Newton step for its start point: forward differences
    // tell it at half the evaluations. A fit that ends here gets
    // its central Jacobian, their residuals as its upper half.
    const bool forward =
        restarts < kMaxRestarts && ForwardErrors(state, powell.ResidualChanges(), errors, newtonStep);
    bool restart = forward && (AnyTooCoarse(state, errors.Err) || !WithinAccuracies(state, newtonStep));
    if (restart) {
        AdjustAccuracies(state, errors.Err);
    } else {
        newtonStep.clear();
        errors = CentralErrors(state, powell.Directions(), powell.GramInverse(), newtonStep, forward);
        restart = AdjustAccuracies(state, errors.Err) || !WithinAccuracies(state, newtonStep);
    }
    return restart;
}

bool Refine(MinimiserState& state, const std::vector<double>& newtonStep)
{
    if (newtonStep.empty())
        return false;
    std::vector<double> refined(state.N);
    for (std::size_t i = 0; i < state.N; ++i)
        refined[i] = state.X[i] + newtonStep[i];
    if (!state.Evaluate(refined, state.Trial) || !(SumOfSquares(state.Trial) < state.SumSq))
        return false;
    state.X = std::move(refined);
    state.F = state.Trial;
    state.SumSq = SumOfSquares(state.F);
    return true;
}

bool AnyTooCoarse(const MinimiserState& state, const std::vector<double>& err)
{
    for (std::size_t i = 0; i < state.N; ++i)
        if (TooCoarse(state, i, err[i]))
            return true;
    return false;
}

bool AdjustAccuracies(MinimiserState& state, const std::vector<double>& err)
{
    bool restart = false;
    for (std::size_t i = 0; i < state.N; ++i) {
        if (TooCoarse(state, i, err[i])) {
            restart = true;
            state.E[i] = err[i] / 10;
        }
    }
    return restart;
}
