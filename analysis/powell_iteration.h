#pragma once
// One start of the minimiser (min_sum_sq.h): Powell's 1965 method for sums
// of squares, which needs no derivatives.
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
#include <span>
#include <vector>

#include "analysis/min_sum_sq.h"
#include "analysis/minimiser_state.h"

// How one start of the minimiser ended.
enum class StartEnd { Converged, EvaluationLimit, Abandoned };

class PowellIteration {
public:
    // maxfun bounds the evaluations of one start, xstep is the first trial
    // step of every line search.
    PowellIteration(MinimiserState& state, int maxfun, double xstep, MinSumSqStore& store);

    // A start from the state's point with fresh directions along the
    // accuracies; result tells why when it is abandoned. The first start
    // leaves the forward-difference Jacobian of the start values in the
    // state.
    StartEnd OneStart(MinSumSqResult& result);

    // The directions (direction k at k * n) and the inverse Gram matrix of
    // their residual changes, as the last start left them.
    const std::vector<double>& Directions() const { return d_; }
    const std::vector<double>& GramInverse() const { return h_; }
    // The residual changes of the directions, spent once a start has ended:
    // their store can then take a Jacobian.
    std::vector<double>& ResidualChanges() { return g_; }

private:
    struct LineEnd {
        bool TrialFailed = false;
        bool Stored = false;
        double Lambda = 0;
    };

    bool InitialDirections(MinSumSqResult& result);
    void StoreJacobianOfDirections();
    StartEnd Iterate(MinSumSqResult& result);
    StartEnd EndStart(StartEnd end);
    bool RenewDirections(MinSumSqResult& result);
    bool ReplaceDirection(std::size_t kl, std::span<const double> dx, std::span<const double> df, double sigma,
                          double tau);
    LineEnd SearchLine(std::span<const double> s, double c);
    void Hold(bool& stored, double value, double& sSec, const std::vector<double>& start);
    void Store(int slot);

    std::span<double> D(std::size_t k) { return {&d_[k * n_], n_}; }
    std::span<double> G(std::size_t k) { return {&g_[k * m_], m_}; }

    MinimiserState& state_;
    const std::size_t m_;
    const std::size_t n_;
    const int maxfun_;
    const double xstep_;

    std::vector<double> d_;     // direction k at k * n
    std::vector<double>& g_;    // unit residual change k at k * m
    std::vector<double> h_;     // inverse Gram matrix, n x n
    std::vector<double>& dx_;   // between the two best points of a search: the step,
    std::vector<double>& df_;   // and the residual change
    std::vector<double>& gNew_;  // the residual change of a new direction
    FitPoint pts_[3];            // the two best points of a search, and the trial
    int best_ = 0;
    double sMin_ = 0;
    int evaluations_ = 0;
    bool stop_ = false;
};
