/*
 * Builds finite-difference Jacobians of a fit and solves with them by one Householder reduction.
 * PlusSide fills the Jacobian's storage with the residuals at x plus each step. ForwardJacobian
 * reads them into another buffer, and CompleteCentral turns that storage into central differences,
 * so PlusSide comes first and its output must stay untouched. SolveLinearised and DampedStep copy
 * J and f into the JacobianWork store, reduce them with HouseholderR and back-substitute with
 * Solve.
 */
#include "analysis/fit_covariance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "analysis/residual_function.h"
#include "analysis/vector_sums.h"

namespace {

// Relative size below which a diagonal element of R counts as 0: the
// Jacobian then has no full rank and its inverse product means nothing.
constexpr double kRankTolerance = 1e-13;
// The magnitude of a parameter near 0, in required accuracies: those start
// at a hundredth of the start value.
constexpr double kMagnitudeInAccuracies = 100;

// J (m x n, column-major: column i at i * m), reduced in place to R by
// Householder reflections, which are applied to f as well (Q'f).
bool HouseholderR(std::span<double> j, std::size_t m, std::size_t n, std::vector<double>& r, std::span<double> f)
{
    // The m rows must be at least n; a column already 0 from row k down has no pivot, so the rank
    // is short.
    for (std::size_t k = 0; k < n; ++k) {
        double* col = &j[k * m];
        const double norm = Norm({col + k, m - k});
        if (norm == 0)
            return false;
        // alpha has the sign opposite col[k], so col[k] - alpha never cancels: col[k] = 3 and a
        // norm of 5 give 8, not -2.
        const double alpha = col[k] > 0 ? -norm : norm;
        col[k] -= alpha;
        double vv = 0;
        for (std::size_t i = k; i < m; ++i)
            vv += col[i] * col[i];
        // The reflection I - 2vv'/v'v goes to each later column and, at c == n, to f; column k
        // itself becomes alpha on the diagonal.
        for (std::size_t c = k + 1; c <= n; ++c) {
            double* other = c < n ? &j[c * m] : f.data();
            double dot = 0;
            for (std::size_t i = k; i < m; ++i)
                dot += col[i] * other[i];
            const double factor = 2 * dot / vv;
            for (std::size_t i = k; i < m; ++i)
                other[i] -= factor * col[i];
        }
        r[k * n + k] = alpha;
        // Row k of R is read off the reflected later columns at row k.
        for (std::size_t c = k + 1; c < n; ++c)
            r[k * n + c] = j[c * m + k];
    }
    double largest = 0;
    for (std::size_t k = 0; k < n; ++k)
        largest = std::max(largest, std::fabs(r[k * n + k]));
    // The rank test is relative: with a largest diagonal of 1e3, one of 1e-11 is below 1e-10 and
    // fails; the negated comparison also fails a NaN.
    for (std::size_t k = 0; k < n; ++k)
        if (!(std::fabs(r[k * n + k]) > kRankTolerance * largest))
            return false;
    return true;
}

// R^-1 R^-T and -R^-1 qf for an upper triangular R with a non-zero diagonal.
JacobianSolution Solve(const std::vector<double>& r, std::span<const double> qf, std::size_t n)
{
    // Back substitution per column: entry (i, c) needs the entries below it in the same column, so
    // i runs down from c - 1.
    std::vector<double> inv(n * n, 0.0);  // R^-1, upper triangular
    for (std::size_t c = 0; c < n; ++c) {
        inv[c * n + c] = 1 / r[c * n + c];
        for (std::size_t i = c; i-- > 0;) {
            double sum = 0;
            for (std::size_t k = i + 1; k <= c; ++k)
                sum += r[i * n + k] * inv[k * n + c];
            inv[i * n + c] = -sum / r[i * n + i];
        }
    }
    std::vector<double> cov(n * n, 0.0);
    // inv is upper triangular, so both factors are non-zero only from k = max(a, b), where the sum
    // starts.
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) {
            double sum = 0;
            for (std::size_t k = std::max(a, b); k < n; ++k)
                sum += inv[a * n + k] * inv[b * n + k];
            cov[a * n + b] = sum;
        }
    std::vector<double> step(n, 0.0);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t k = a; k < n; ++k)
            step[a] -= inv[a * n + k] * qf[k];
    // With Q orthogonal, |f + J s|^2 drops by exactly the squared first n entries of Q'f when s is
    // the Gauss-Newton step.
    double decrease = 0;
    for (std::size_t k = 0; k < n; ++k)
        decrease += qf[k] * qf[k];
    return {std::move(cov), std::move(step), decrease};
}

}  // namespace

std::vector<double> DifferenceSteps(std::span<const double> x, std::span<const double> e)
{
    // cbrt(epsilon) is about 6.1e-6: x = 2 with e = 0.02 gives a step of 1.2e-5; x = 0 with e =
    // 0.01 gives 6.1e-6. An accuracy of 0 gives a step of 0, which PlusSide refuses.
    const double relative = std::cbrt(std::numeric_limits<double>::epsilon());
    std::vector<double> steps(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double accuracy = std::fabs(e[i]);
        steps[i] = std::min(accuracy, relative * std::max(std::fabs(x[i]), kMagnitudeInAccuracies * accuracy));
    }
    return steps;
}

JacobianWork::JacobianWork(std::size_t m, std::size_t n)
    : Moved(n), Minus(m), Reduced((m + n) * n), Qf(m + n)
{
}

bool PlusSide(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
              std::span<double> plus, JacobianWork& work)
{
    const std::size_t n = x.size();
    const std::size_t m = plus.size() / n;
    std::vector<double>& moved = work.Moved;
    std::copy(x.begin(), x.end(), moved.begin());
    for (std::size_t i = 0; i < n; ++i) {
        const double h = step[i];
        // Refusing a zero step here also covers CompleteCentral, which divides by 2h without
        // checking it.
        if (!(h != 0) || !std::isfinite(h))
            return false;
        moved[i] = x[i] + h;
        const bool ok = residuals.Residuals(moved, plus.subspan(i * m, m));
        moved[i] = x[i];
        if (!ok)
            return false;
    }
    return true;
}

bool ForwardJacobian(std::span<const double> plus, std::span<const double> f, std::span<const double> step,
                     std::span<double> jacobian)
{
    const std::size_t m = f.size();
    for (std::size_t i = 0; i < step.size(); ++i)
        for (std::size_t p = 0; p < m; ++p) {
            const double derivative = (plus[i * m + p] - f[p]) / step[i];
            if (!std::isfinite(derivative))
                return false;
            jacobian[i * m + p] = derivative;
        }
    return true;
}

bool CompleteCentral(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
                     std::span<double> jacobian, JacobianWork& work)
{
    const std::size_t n = x.size();
    const std::size_t m = jacobian.size() / n;
    std::vector<double>& moved = work.Moved;
    const std::span<double> minus(work.Minus.data(), m);
    std::copy(x.begin(), x.end(), moved.begin());
    for (std::size_t i = 0; i < n; ++i) {
        const double h = step[i];
        moved[i] = x[i] - h;
        const bool ok = residuals.Residuals(moved, minus);
        moved[i] = x[i];
        if (!ok)
            return false;
        for (std::size_t p = 0; p < m; ++p) {
            // jacobian must still hold PlusSide's residuals at x + h; forward differences already
            // in it would give a wrong result.
            const double derivative = (jacobian[i * m + p] - minus[p]) / (2 * h);
            if (!std::isfinite(derivative))
                return false;
            jacobian[i * m + p] = derivative;
        }
    }
    return true;
}

bool CentralJacobian(ResidualFunction& residuals, std::span<const double> x, std::span<const double> step,
                     std::span<double> jacobian, JacobianWork& work)
{
    return PlusSide(residuals, x, step, jacobian, work) && CompleteCentral(residuals, x, step, jacobian, work);
}

std::optional<JacobianSolution> SolveLinearised(std::span<const double> jacobian, std::span<const double> f,
                                                std::size_t m, std::size_t n, JacobianWork& work)
{
    const std::span<double> j(work.Reduced.data(), m * n);
    // Copies, because the reduction overwrites J and f; the caller's Jacobian stays usable for a
    // damped step.
    std::copy_n(jacobian.begin(), m * n, j.begin());
    const std::span<double> qf(work.Qf.data(), m);
    std::copy_n(f.begin(), m, qf.begin());
    std::vector<double> r(n * n, 0.0);
    if (!HouseholderR(j, m, n, r, qf))
        return std::nullopt;
    return Solve(r, qf, n);
}

std::optional<std::vector<double>> DampedStep(std::span<const double> jacobian, std::span<const double> f,
                                              std::size_t m, std::size_t n, double damping,
                                              std::span<const double> scale, JacobianWork& work)
{
    // The damping rows sqrt(damping) scale_i under J, zeros under f: the
    // least squares solution of the stacked system is the damped step.
    const std::size_t rows = m + n;
    // The stacked matrix has a column stride of m + n: J's column i, then n zeros, then
    // sqrt(damping) scale_i on row m + i.
    const std::span<double> j(work.Reduced.data(), rows * n);
    for (std::size_t i = 0; i < n; ++i) {
        std::copy_n(&jacobian[i * m], m, &j[i * rows]);
        std::fill_n(&j[i * rows + m], n, 0.0);
        j[i * rows + m + i] = std::sqrt(damping) * scale[i];
    }
    const std::span<double> qf(work.Qf.data(), rows);
    std::copy_n(f.begin(), m, qf.begin());
    // With damping above 0 and no zero scale, the damping rows alone give full column rank.
    std::fill_n(&qf[m], n, 0.0);
    std::vector<double> r(n * n, 0.0);
    if (!HouseholderR(j, rows, n, r, qf))
        return std::nullopt;
    return Solve(r, qf, n).NewtonStep;
}

std::vector<double> CovarianceFromDirections(std::span<const double> d, std::span<const double> h, std::size_t n)
{
    // Sums d_k[a] h_kl d_l[b] over every k and l, d_k being row k of d; the work grows as n^4.
    std::vector<double> cov(n * n, 0.0);
    for (std::size_t a = 0; a < n; ++a)
        for (std::size_t b = 0; b < n; ++b) {
            double sum = 0;
            for (std::size_t k = 0; k < n; ++k)
                for (std::size_t l = 0; l < n; ++l)
                    sum += d[k * n + a] * h[k * n + l] * d[l * n + b];
            cov[a * n + b] = sum;
        }
    return cov;
}

ParameterErrors ErrorsFromCovariance(std::span<const double> cov, std::size_t n)
{
    ParameterErrors out{std::vector<double>(n, 0.0), std::vector<double>(n * n, 0.0)};
    for (std::size_t i = 0; i < n; ++i) {
        const double variance = cov[i * n + i];
        // A variance at or below 0, or not finite, gives an error of 0 rather than a NaN.
        out.Err[i] = variance > 0 && std::isfinite(variance) ? std::sqrt(variance) : 0;
    }
    // Variances 4 and 9 with a covariance of 3 give errors 2 and 3 and a correlation of 3 / 6 =
    // 0.5.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t k = 0; k < n; ++k)
            if (out.Err[i] > 0 && out.Err[k] > 0)
                out.Corr[i * n + k] = cov[i * n + k] / out.Err[i] / out.Err[k];
    return out;
}
