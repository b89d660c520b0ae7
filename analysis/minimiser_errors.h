#pragma once
// The errors and correlations of the minimiser's point (min_sum_sq.h).
//
// After a start the errors come from the covariance (J'J)^-1 at the final
// point, J the central-difference Jacobian (fit_covariance.h; D H D' when J
// cannot be had). Its upper half gives forward differences first: where
// they call for a restart, the restart takes their errors and step, and the
// lower half is never evaluated.
#include <span>
#include <vector>

#include "analysis/fit_covariance.h"
#include "analysis/min_sum_sq.h"
#include "analysis/minimiser_state.h"

// The errors at the state's point and the Gauss-Newton step from there by
// forward differences, when they can be had. The residuals of the upper
// points stay in the state's Jacobian, for the central one; the forward
// Jacobian goes to forwardJacobian (n x m).
bool ForwardErrors(MinimiserState& state, std::span<double> forwardJacobian, ParameterErrors& errors,
                   std::vector<double>& newtonStep);

// The errors at the state's point, and the Gauss-Newton step from there
// when the central Jacobian could be had; the Jacobian is kept for the
// polishing. Without it, the errors come from the directions d and the
// inverse Gram matrix h. plusSide: ForwardErrors left its upper half in
// the state's Jacobian.
ParameterErrors CentralErrors(MinimiserState& state, std::span<const double> d, std::span<const double> h,
                              std::vector<double>& newtonStep, bool plusSide = false);

// The result takes the sum of squares reached and the errors.
void StoreErrors(MinSumSqResult& result, double sumSq, ParameterErrors errors);
