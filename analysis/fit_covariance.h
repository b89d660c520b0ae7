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
};

// At x with residuals f: J column i by the central difference of step[i]
// (2 n evaluations of m residuals). Nothing when an evaluation fails, a
// derivative is not finite, or J has no full rank.
std::optional<JacobianSolution> SolveWithJacobian(ResidualFunction& residuals, std::span<const double> x,
                                                  std::span<const double> f, std::span<const double> step,
                                                  std::size_t m);

// (J'J)^-1 ~ D H D' from the minimiser's own state: d (row k = direction
// d_k) and the inverse Gram matrix h of the residual changes along them.
std::vector<double> CovarianceFromDirections(std::span<const double> d, std::span<const double> h, std::size_t n);

struct ParameterErrors {
    std::vector<double> Err;   // n standard errors
    std::vector<double> Corr;  // n x n; a pair with an error of 0 keeps 0
};

ParameterErrors ErrorsFromCovariance(std::span<const double> cov, std::size_t n);
