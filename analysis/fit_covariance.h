#pragma once
// The covariance matrix of fitted parameters, and from it their standard
// errors and correlations. Matrices are n x n, stored by rows.
//
// The errors of a least-squares fit are the square roots of the diagonal of
// (J'J)^-1, J the Jacobian of the weighted residuals at the minimum. J is
// taken by central differences and (J'J)^-1 is computed from a Householder
// QR factorisation of J, as R^-1 R^-T, and the Gauss-Newton step as
// -R^-1 Q'f: J'J itself is never formed, so its
// squared condition number never costs digits. The errors are absolute:
// they are not scaled by the chi-square per degree of freedom.
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

class ResidualFunction;

struct JacobianSolution {
    std::vector<double> Cov;      // (J'J)^-1
    std::vector<double> NewtonStep;  // the Gauss-Newton step -(J'J)^-1 J'f from x
    double Decrease = 0;             // of the sum of squares, as the linearised model predicts it
};

// The central-difference steps for a Jacobian at x, given the required
// accuracies e: the cube root of the machine epsilon times the parameter's
// magnitude (|x|, or a hundred accuracies for a parameter near 0), where
// the truncation and the rounding of the difference are both near 1e-11 of
// the derivative; never coarser than the accuracy. The accuracies
// themselves are too coarse a step where the weights overstate the scatter:
// a tenth of an error is then many true standard deviations, and the
// difference no longer gives the slope at the point.
std::vector<double> DifferenceSteps(std::span<const double> x, std::span<const double> e);

// The scratch store of the Jacobians and their solutions, sized once per
// fit for m residuals and n parameters. A fit takes dozens of Jacobians and
// damped steps; at tens of thousands of points every vector of m doubles
// lies above malloc's mmap threshold, and one allocated at every step would
// cost a map, its page faults and an unmap each time.
struct JacobianWork {
    JacobianWork(std::size_t m, std::size_t n);
    std::vector<double> Moved;          // the point of a difference
    std::vector<double> Minus;          // the residuals below it
    std::vector<double> Reduced, Qf;    // J, with the damping rows under it, reduced to R; Q'f
};

// J (m x n, column i at i * m, the size of jacobian) at x: column i by the
// central difference of step[i] (2 n evaluations of m residuals). False
// when an evaluation fails, a step is 0 or a derivative is not finite.
bool CentralJacobian(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
                     std::span<double> jacobian, JacobianWork& work);

// A central Jacobian in two halves, the first shared with forward
// differences. PlusSide puts the residuals at x + step[i] where column i of
// the Jacobian goes (n evaluations; false when one fails or a step is 0 or
// not finite); ForwardJacobian makes the forward differences of f, the
// residuals at x, from them; CompleteCentral turns them in place into the
// central Jacobian, exactly as CentralJacobian gives it (n evaluations
// more). Both false where a derivative is not finite.
bool PlusSide(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
              std::span<double> plus, JacobianWork& work);
bool ForwardJacobian(std::span<const double> plus, std::span<const double> f, std::span<const double> step,
                     std::span<double> jacobian);
bool CompleteCentral(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
                     std::span<double> jacobian, JacobianWork& work);

// (J'J)^-1 and the Gauss-Newton step for residuals f; nothing when J has no
// full rank.
std::optional<JacobianSolution> SolveLinearised(std::span<const double> jacobian, std::span<const double> f,
                                                std::size_t m, std::size_t n, JacobianWork& work);

// The Levenberg-Marquardt step s minimising |f + J s|^2 + damping sum of
// (scale_i s_i)^2; nothing when the stacked system has no full rank.
std::optional<std::vector<double>> DampedStep(std::span<const double> jacobian, std::span<const double> f,
                                              std::size_t m, std::size_t n, double damping,
                                              std::span<const double> scale, JacobianWork& work);

// (J'J)^-1 ~ D H D' from the minimiser's own state: d (row k = direction
// d_k) and the inverse Gram matrix h of the residual changes along them.
std::vector<double> CovarianceFromDirections(std::span<const double> d, std::span<const double> h, std::size_t n);

struct ParameterErrors {
    std::vector<double> Err;   // n standard errors
    std::vector<double> Corr;  // n x n; a pair with an error of 0 keeps 0
};

ParameterErrors ErrorsFromCovariance(std::span<const double> cov, std::size_t n);
