#pragma once
// When the minimiser (min_sum_sq.h) starts again, and the accuracies it then
// asks for.
//
// The directions span the problem only approximately, so a start can end in
// a narrow curved valley well before its bottom; the Gauss-Newton step of J
// tells. The minimiser restarts with fresh directions from the point reached
// (or from the Gauss-Newton point when that is lower), at most three times,
// when that step is larger than the accuracies, or when a required accuracy
// e_i is coarser than a fifth of its error (and than 2e-05 |x_i|), e_i then
// becoming err_i / 10; the factor-2 margin keeps fits whose accuracies are
// already fine enough from restarting on the rounding of their errors.
#include <vector>

#include "analysis/fit_covariance.h"
#include "analysis/minimiser_state.h"
#include "analysis/powell_iteration.h"

inline constexpr int kMaxRestarts = 3;

// After a start that was not abandoned: true when the point reached calls
// for a restart, the accuracies then adjusted. errors and newtonStep (empty
// when it could not be had) are those of the point; restarts is the number
// already made.
bool CallsForRestart(MinimiserState& state, PowellIteration& powell, int restarts, ParameterErrors& errors,
                     std::vector<double>& newtonStep);

// One Gauss-Newton step of the final Jacobian, taken when it lowers the
// sum: the directions leave the point within the accuracies, this step
// takes it to the bottom of the parabola of the linearised model.
bool Refine(MinimiserState& state, const std::vector<double>& newtonStep);

// An accuracy is coarser than a fifth of its error (and than the finest
// one ever asked for).
bool AnyTooCoarse(const MinimiserState& state, const std::vector<double>& err);

// True when an accuracy is too coarse; each such one becomes a tenth of
// its error.
bool AdjustAccuracies(MinimiserState& state, const std::vector<double>& err);
