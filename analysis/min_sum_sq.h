#pragma once
// Least-squares minimisation without derivatives: Powell's 1965 method for
// sums of squares. It minimises S(x) = sum of f_j(x)^2 over the n free
// parameters x, given only the m residuals f_j.
//
// The method keeps n search directions d_k in parameter space together with
// g_k, the change of the residual vector along each of them scaled to unit
// length (d_k and g_k carry the same factor, so g_k ~ J d_k), and H, the
// inverse of their Gram matrix g_k . g_l. The start builds d_k from the
// steps e_k (one forward difference per parameter). Each iteration then
//   - takes the Gauss-Newton step s = sum of v_k d_k, v = H (g_k . F), in the
//     span of the directions (lambda = -1 on the line x + lambda s);
//   - searches along that line with LineMin, keeping the two best points;
//   - replaces the direction that contributes most to the step by the
//     difference of the two best points, its residual change made
//     orthogonal to the current residual vector and normalised, and updates
//     H by a downdate and a bordering instead of a new inversion.
// A start converges when the predicted step and the step actually taken
// are both within the required accuracies e (c <= 1, c being the largest
// |step_i / e_i|); it also ends after maxfun evaluations.
//
// After a start the errors come from the covariance (J'J)^-1 at the final
// point, J the central-difference Jacobian (fit_covariance.h; D H D' when J
// cannot be had). Its upper half gives forward differences first: where
// they call for a restart, the restart takes their errors and step, and the
// lower half is never evaluated. The directions span the problem only
// approximately, so a start can end in a narrow curved valley well before
// its bottom; the Gauss-Newton step of J tells. The minimiser restarts with fresh
// directions from the point reached (or from the Gauss-Newton point when
// that is lower), at most three times, when that step is larger than the
// accuracies, or when a required accuracy e_i is coarser than a fifth of
// its error (and than 2e-05 |x_i|), e_i then becoming err_i / 10; the
// factor-2 margin keeps fits whose accuracies are already fine enough from
// restarting on the rounding of their errors. Finally Levenberg-Marquardt
// steps on J take the point to the bottom of the valley
// (minimum_polish.h); the errors and the verdict are those of that point: a
// fit is reliable when its last start converged, the polishing reached the
// bottom and no accuracy is too coarse for its error.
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
// replaces the fit's when it is as low (to 1e-9 of the sum) or lower. The
// residuals are evaluated once per point: a restart and the final stage
// reuse those of the point reached. The vectors of m residuals and the
// Jacobians are allocated once per fit, in a MinSumSqStore that a caller
// fitting again may keep.
//
// Guards: a step that changes no residual, or one whose residual change is
// parallel to those of the earlier parameters, abandons the fit at once (the
// parameter cannot be determined). Divisions that can meet 0 in the
// iterations (the bordering 1 / (1 - w . H w), 1 / sqrt(sigma + tau q),
// q = -tau / S_min at an exact fit) end the start instead, at the best point
// found, since the directions can no longer be improved. A line along which
// every trial gives the same sum also ends the start. A trial of a line
// search where the residuals cannot be computed counts as a point far above
// the others, so the search turns back from it; anywhere else (the start
// point, the steps of fresh directions) a residual function that fails
// abandons the fit, keeping the best point found so far in x.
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
