/*
 * Computes parameter errors at the minimiser's point from a Jacobian. Forward differences serve
 * the restart test; central ones come afterwards and fall back on Powell's directions. StoreErrors
 * hands the errors to the result.
 */
#include "analysis/minimiser_errors.h"

#include <optional>
#include <utility>

bool ForwardErrors(MinimiserState& state, std::span<double> forwardJacobian, ParameterErrors& errors,
                   std::vector<double>& newtonStep)
{
    // The steps follow the current accuracies, so accuracies changed by a restart give new steps.
    state.Steps = DifferenceSteps(state.X, state.E);
    // From here the Jacobian store holds upper-point residuals, not a Jacobian.
    state.HaveJacobian = false;
    if (!PlusSide(state.Residuals, state.X, state.Steps, state.Jacobian, state.Work) ||
        !ForwardJacobian(state.Jacobian, state.F, state.Steps, forwardJacobian))
        return false;
    std::optional<JacobianSolution> solution =
        SolveLinearised(forwardJacobian, state.F, state.M, state.N, state.Work);
    // On failure, errors and newtonStep are left as they were.
    if (!solution)
        return false;
    newtonStep = std::move(solution->NewtonStep);
    errors = ErrorsFromCovariance(solution->Cov, state.N);
    return true;
}

ParameterErrors CentralErrors(MinimiserState& state, std::span<const double> d, std::span<const double> h,
                              std::vector<double>& newtonStep, bool plusSide)
{
    state.Steps = DifferenceSteps(state.X, state.E);
    state.HaveJacobian = plusSide ? CompleteCentral(state.Residuals, state.X, state.Steps, state.Jacobian, state.Work)
                                  : CentralJacobian(state.Residuals, state.X, state.Steps, state.Jacobian, state.Work);
    const std::optional<JacobianSolution> solution =
        state.HaveJacobian ? SolveLinearised(state.Jacobian, state.F, state.M, state.N, state.Work) : std::nullopt;
    // On this path newtonStep is left untouched and HaveJacobian stays false.
    if (!solution)
        return ErrorsFromCovariance(CovarianceFromDirections(d, h, state.N), state.N);
    newtonStep = std::move(solution->NewtonStep);
    return ErrorsFromCovariance(solution->Cov, state.N);
}

void StoreErrors(MinSumSqResult& result, double sumSq, ParameterErrors errors)
{
    result.SumSq = sumSq;
    result.Err = std::move(errors.Err);
    result.Corr = std::move(errors.Corr);
}
