#pragma once
// What the parts of the minimiser (min_sum_sq.h) share during one fit: the
// problem, the point reached with its residuals and their sum, the
// accuracies, the progress, and the Jacobians that the last stage and the
// descent from the start values take over. The residuals are evaluated once
// per point: F always holds those at X, so neither a restart nor the final
// stage evaluates them again.
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "analysis/fit_covariance.h"
#include "analysis/min_sum_sq.h"
#include "analysis/residual_function.h"
#include "analysis/vector_sums.h"

class FitProgress;

// A point of the fit with its residuals.
struct FitPoint {
    std::vector<double> X;
    std::vector<double> F;
};

struct MinimiserState {
    MinimiserState(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                   FitProgress& progress, MinSumSqStore& store)
        : Residuals(residuals), M(m), N(x.size()), X(x), E(e), Progress(progress), F(store.F), Trial(store.Trial),
          Jacobian(store.Jacobian), StartJacobian(store.StartJacobian), Work(store.Work)
    {
    }

    // The residuals at a point; false when they cannot be computed there or
    // their sum of squares is not finite.
    bool Evaluate(std::span<const double> at, std::span<double> f)
    {
        return Residuals.Residuals(at, f) && std::isfinite(SumOfSquares(f));
    }

    ResidualFunction& Residuals;
    const std::size_t M;  // residuals
    const std::size_t N;  // free parameters
    std::vector<double>& X;  // the point reached
    std::vector<double>& E;  // the required accuracies
    FitProgress& Progress;
    std::vector<double>& F;      // residuals at X
    std::vector<double>& Trial;  // residuals of the latest trial
    double SumSq = 0;            // of F
    int Iteration = 0;           // of the current start, as the progress last showed it
    std::vector<double> Steps;           // of the latest Jacobian
    std::vector<double>& Jacobian;       // at X after a start, when HaveJacobian
    std::vector<double>& StartJacobian;  // at the start values, forward differences, when HaveStartJacobian
    bool HaveJacobian = false;
    bool HaveStartJacobian = false;
    JacobianWork& Work;
};
