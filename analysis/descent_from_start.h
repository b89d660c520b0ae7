#pragma once
// Damped Gauss-Newton steps from the start values, after the minimiser's
// directions (min_sum_sq.h) have ended.
//
// The directions can lose their way far from the start: into a region where
// a parameter stops acting (a fresh direction then changes no residual, or
// changes them as another does), or round a valley until the evaluation
// limit without converging. Damped steps from the start values then try
// again, and their minimum is the fit's when they converge to a lower sum;
// otherwise the fit ends as the directions left it. They can also cross
// into another valley: an equivalent minimum (two exponentials exchanged, a
// width of the other sign) or a worse one across a pole. So after every
// fit, damped steps from the start values follow the valley the start lies
// in; they end as soon as they enter the basin of the fit's minimum (within
// a standard deviation of it, or where its linearised model gives their
// sum; start values already there need no descent), and their own minimum
// replaces the fit's when it is as low (to 1e-9 of the sum) or lower.
#include <vector>

#include "analysis/min_sum_sq.h"
#include "analysis/minimiser_state.h"

// How a descent from the start values begins and is judged.
struct Descent {
    double Damping;        // of the first steps
    double Tolerance;      // relative excess of its sum over the fit's that it may have
    bool StopNearMinimum;  // ended within the errors of the fit's minimum
};
// After the directions lost their way the descent must do better. Its first
// damped steps are short steps down the gradient; the damping falls by up
// to three times at every step the linear model predicted well, so the
// steps soon lengthen to Gauss-Newton steps. Long first steps jump into
// regions where a parameter stops acting (a saturated exponential).
inline constexpr Descent kAfterLostWay{100, 0, false};
// After the directions found a minimum, an equivalent one the descent
// reaches is as low to the rounding of the sum. Its first steps are
// longer: short ones down the gradient can carry a width that enters
// squared across 0.
inline constexpr Descent kAfterMinimum{1e-3, 1e-9, true};

// A degenerate direction after the fit has moved: the way went where a
// parameter stops acting.
bool LostTheirWay(FitOutcome outcome);

// Damped Gauss-Newton steps from the start values follow the valley the
// start lies in. Where the directions lost their way, they may still
// find the minimum; where the directions found one, they tell whether
// it is the minimum the start values point to: a model with equivalent
// minima (two exponentials exchanged, a width of either sign) or a pole
// between valleys lets the directions cross to another one. Their
// result replaces the fit's when they converge to a sum no higher than
// the fit's, within the given relative tolerance. jacobianAtMinimum: the
// state's Jacobian is the one at the fit's minimum. startE holds the
// accuracies the fit began with.
void TryFromStart(MinimiserState& state, MinSumSqResult& result, const FitPoint& start,
                  const std::vector<double>& startE, const Descent& descent, bool jacobianAtMinimum = false);
