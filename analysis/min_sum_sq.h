#pragma once
// Least-squares minimisation without derivatives: Powell's 1965 method for
// sums of squares. It minimises S(x) = sum of f_j(x)^2 over the n free
// parameters x, given only the m residuals f_j.
//
// A fit runs in parts, each in its own file:
//   - starts of Powell's iteration, with its line search
//     (powell_iteration.h), over the state they share (minimiser_state.h);
//   - after each start, the errors and correlations (minimiser_errors.h),
//     and the restart with finer accuracies when the point or the errors
//     call for one (restart_policy.h);
//   - finally Levenberg-Marquardt steps on J, the central-difference
//     Jacobian, take the point to the bottom of the valley
//     (minimum_polish.h); the errors and the verdict are those of that
//     point: a fit is reliable when its last start converged, the polishing
//     reached the bottom and no accuracy is too coarse for its error;
//   - last, damped steps from the start values check the minimum the
//     directions found, or look for one where they lost their way
//     (descent_from_start.h).
// The vectors of m residuals and the Jacobians are allocated once per fit,
// in a MinSumSqStore that a caller fitting again may keep.
#include <cstddef>
#include <vector>

#include "analysis/fit_covariance.h"

class FitProgress;
class ResidualFunction;

enum class FitOutcome {
    Converged,            // the last start converged
    EvaluationLimit,      // the last start ended after maxfun evaluations
    StepTooSmall,         // a step changed no residual (BadParameter)
    DependentParameters,  // a step changed the residuals as the earlier ones did (BadParameter)
    ModelFailure,         // the residual function failed
};

struct MinSumSqResult {
    FitOutcome Outcome = FitOutcome::Converged;
    int BadParameter = 0;            // 1-based free parameter of StepTooSmall or DependentParameters
    double SumSq = 0;                // at the best point
    std::vector<double> Err;         // standard errors (completed fits)
    std::vector<double> Corr;        // n x n correlations by rows (completed fits)
    bool Reliable = false;           // the accuracies matched the errors when the fit ended
    int Restarts = 0;
    int Iterations = 0;              // of the last start, as the progress last showed it
    // True when the result holds errors and correlations (the fit ran to
    // its end, converged or on the evaluation limit).
    bool Completed() const { return Outcome == FitOutcome::Converged || Outcome == FitOutcome::EvaluationLimit; }
};

// The large vectors of a fit of m residuals in n parameters. Made for each
// fit, they would cost a fresh piece of memory, its page faults and, when
// malloc gives it back, the unmapping each time; a caller that fits the
// same sizes again (the second pass of a fit with x uncertainties, a
// benchmark) keeps one store for every fit. Nothing in it carries over
// from one fit to the next.
struct MinSumSqStore {
    MinSumSqStore(std::size_t m, std::size_t n);
    std::size_t M, N;
    std::vector<double> F, Trial;               // residuals at the point, at the latest trial
    std::vector<double> G;                      // the directions' residual changes, n x m
    std::vector<double> Jacobian, StartJacobian;  // n x m
    std::vector<double> Dx, Df, GNew;           // of a new direction
    JacobianWork Work;
};

// Minimises over x (in: start values; out: the best values found) with the
// required accuracies e (in: first steps; out: as the step guard and the
// restarts left them), for m residuals. maxfun bounds the evaluations of
// one start, xstep is the first trial step of every line search. x and e
// have the same size n >= 1.
MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress);
// The same in the given store, made anew when its sizes are not m and n.
MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress, MinSumSqStore& store);
