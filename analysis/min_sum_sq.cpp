/*
 * Drives a fit. Run alternates starts of Powell's iteration with the restart test. Once no restart
 * is wanted or allowed, it polishes the point, takes the errors there and checks the result by a
 * descent from the start values. MinSumSq builds a MinimiserState and a PowellIteration over one
 * store, and Run needs the iteration made over that same state.
 */
#include "analysis/min_sum_sq.h"

#include <span>
#include <utility>

#include "analysis/descent_from_start.h"
#include "analysis/fit_progress.h"
#include "analysis/minimiser_errors.h"
#include "analysis/minimiser_state.h"
#include "analysis/minimum_polish.h"
#include "analysis/powell_iteration.h"
#include "analysis/restart_policy.h"

namespace {

// The panel counts the polishing steps on from the iterations.
PolishProgress Reporter(MinimiserState& state)
{
    // Each step taken advances the shared iteration count before the panel sees it. Returning true
    // never ends the polishing early. The lambda holds a reference to state.
    return [&state](double sumSq, std::span<const double> x) {
        state.Progress.Update(++state.Iteration, sumSq, x);
        return true;
    };
}

MinSumSqResult Run(MinimiserState& state, PowellIteration& powell)
{
    MinSumSqResult result;
    // From here on the state's residuals are always those at its point.
    if (!state.Evaluate(state.X, state.F)) {
        // Without residuals at the start values, nothing else is tried.
        result.Outcome = FitOutcome::ModelFailure;
        return result;
    }
    // Copied before any start moves X or changes E, for the closing descent from the start values.
    const FitPoint start{state.X, state.F};
    const std::vector<double> startE = state.E;
    while (true) {
        state.Progress.StartPass();
        const StartEnd end = powell.OneStart(result);
        if (end == StartEnd::Abandoned) {
            // An abandoned start stores no errors. The descent from the start is tried only when
            // the outcome calls for it and the point has moved.
            if (LostTheirWay(result.Outcome) && state.X != start.X)
                TryFromStart(state, result, start, startE, kAfterLostWay);
            result.Iterations = state.Iteration;
            return result;
        }
        std::vector<double> newtonStep;
        ParameterErrors errors;
        const bool restart = CallsForRestart(state, powell, result.Restarts, errors, newtonStep);
        result.Outcome = end == StartEnd::Converged ? FitOutcome::Converged : FitOutcome::EvaluationLimit;
        // Past kMaxRestarts the fit goes on to the polishing, and the pending restart leaves it
        // unreliable.
        if (restart && result.Restarts < kMaxRestarts) {
            ++result.Restarts;
            // The next start begins at the Gauss-Newton point when that
            // is lower: fewer iterations to the same minimum.
            Refine(state, newtonStep);
            continue;
        }
        result.Reliable = !restart && end == StartEnd::Converged;
        // Damping 0 makes the polish begin with Gauss-Newton steps, reusing the state's Jacobian
        // when HaveJacobian.
        const PolishEnd polish = PolishMinimum(state.Residuals, state.X, state.F, state.SumSq, state.Steps,
                                               state.Jacobian, state.HaveJacobian, 0, state.Work, Reporter(state));
        if (polish.AtEnd) {
            // The verdict is that of the polished point.
            errors = ErrorsFromCovariance(polish.AtEnd->Cov, state.N);
            result.Reliable = end == StartEnd::Converged && polish.Converged && !AnyTooCoarse(state, errors.Err);
        } else if (polish.Moved) {
            errors = CentralErrors(state, powell.Directions(), powell.GramInverse(), newtonStep);
        }
        StoreErrors(result, state.SumSq, std::move(errors));
        // A start stopped by the evaluation limit whose polish did not converge is handled like a
        // lost way.
        if (end == StartEnd::EvaluationLimit && !polish.Converged)
            TryFromStart(state, result, start, startE, kAfterLostWay);
        else
            TryFromStart(state, result, start, startE, kAfterMinimum,
                         (polish.AtEnd && !polish.Stopped) || (polish.Moved && state.HaveJacobian));
        // The final figure counts what the progress counted: the
        // polishing steps and a descent whose minimum was taken.
        result.Iterations = state.Iteration;
        return result;
    }
}

}  // namespace

MinSumSqStore::MinSumSqStore(std::size_t m, std::size_t n)
    : M(m), N(n), F(m), Trial(m), G(n * m), Jacobian(n * m), StartJacobian(n * m), Dx(n), Df(m), GNew(m), Work(m, n)
{
}

MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress)
{
    MinSumSqStore store(m, x.size());
    return MinSumSq(residuals, m, x, e, maxfun, xstep, progress, store);
}

MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress, MinSumSqStore& store)
{
    // The store must be replaced before MinimiserState binds references to its vectors.
    if (store.M != m || store.N != x.size())
        store = MinSumSqStore(m, x.size());
    MinimiserState state(residuals, m, x, e, progress, store);
    PowellIteration powell(state, maxfun, xstep, store);
    return Run(state, powell);
}
