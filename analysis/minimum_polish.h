#pragma once
// The last stage of a fit: from the point where the minimiser's directions
// ended, Levenberg-Marquardt steps on the central-difference Jacobian take
// the point to the bottom of the valley. The directions find the valley;
// near its bottom a derivative-based step gets there in a few Jacobians,
// also where the valley is long and curved or the problem ill-conditioned
// and the directions would need many more iterations.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "analysis/fit_covariance.h"

class ResidualFunction;

struct PolishEnd {
    bool Moved = false;      // a step was taken
    bool Converged = false;  // the last Gauss-Newton step was negligible
    bool Stopped = false;    // the progress ended the steps; AtEnd is then stale
    // (J'J)^-1 and the Gauss-Newton step at the final point; nothing when
    // the Jacobian could not be had there.
    std::optional<JacobianSolution> AtEnd;
};

// Told the sum and the point after every step taken; false ends the steps
// there.
using PolishProgress = std::function<bool(double sumSq, std::span<const double> x)>;

// x (with residuals f and their sum of squares sumSq) moves only to points
// of lower sum; step[i] is the difference step of parameter i. jacobian
// (m x n, column i at i * m) is the store of the steps' Jacobians; when
// jacobianReady it holds the one at x with those steps already. The steps
// begin with the given damping: 0 (Gauss-Newton) near the minimum.
PolishEnd PolishMinimum(ResidualFunction& residuals, std::vector<double>& x, std::vector<double>& f, double& sumSq,
                        std::span<const double> step, std::span<double> jacobian, bool jacobianReady,
                        double firstDamping, JacobianWork& work, const PolishProgress& progress);
