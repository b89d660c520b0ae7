#include "analysis/minimum_polish.h"

#include <algorithm>
#include <cmath>

#include "analysis/residual_function.h"
#include "analysis/vector_sums.h"

namespace {

// Long curved valleys take the damped steps thousands of Jacobians; a large
// data set gets fewer, so that a fit that cannot converge still ends within
// seconds: the budget counts residuals, 2 n m per Jacobian.
constexpr std::size_t kMaxJacobians = 3000;
constexpr std::size_t kMinJacobians = 50;
constexpr double kResidualBudget = 2e7;
constexpr int kMaxRejections = 30;
constexpr double kFirstDamping = 1e-3;
constexpr double kSmallestScale = 1e-8;
// A decrease of the sum below this fraction leaves nothing to gain, whether
// the Gauss-Newton step predicts it or a step achieves it: a step that
// lowers the chi-square by d moves the values by about sqrt(d) errors, here
// 1e-5 sqrt(chi-square) errors: a thousandth of an error at a chi-square
// of 10000.
constexpr double kNegligibleDecrease = 1e-10;

// |f|^2 - |f + J s|^2: the decrease the linearised model promises for s.
double PredictedDecrease(std::span<const double> j, std::span<const double> f, std::span<const double> s)
{
    const std::size_t m = f.size();
    double after = 0;
    for (std::size_t p = 0; p < m; ++p) {
        double v = f[p];
        for (std::size_t i = 0; i < s.size(); ++i)
            v += j[i * m + p] * s[i];
        after += v * v;
    }
    return SumOfSquares(f) - after;
}

// The damping scale of each parameter: the largest norm its Jacobian column
// has had, so that a parameter whose column shrinks on the way is not let
// loose. A column that has always been 0 still gets a small scale: its
// damping row keeps the system regular, and with no slope the parameter
// does not move.
void WidenScale(std::vector<double>& scale, std::span<const double> j, std::size_t m)
{
    double largest = 0;
    for (std::size_t i = 0; i < scale.size(); ++i) {
        scale[i] = std::max(scale[i], Norm(j.subspan(i * m, m)));
        largest = std::max(largest, scale[i]);
    }
    for (double& s : scale)
        s = std::max(s, kSmallestScale * largest);
}

}  // namespace

PolishEnd PolishMinimum(ResidualFunction& residuals, std::vector<double>& x, std::vector<double>& f, double& sumSq,
                        std::span<const double> step, std::span<double> jacobian, bool jacobianReady,
                        double firstDamping, JacobianWork& work, const PolishProgress& progress)
{
    const std::size_t n = x.size();
    const std::size_t m = f.size();
    PolishEnd end;
    std::vector<double> trialX(n), trialF(m), scale(n, 0.0);
    // Steps start as Gauss-Newton steps (damping 0), the point being near
    // the minimum; a rejected step brings in the damping, which then follows
    // how well the linearised model predicted each step taken.
    const auto affordable = static_cast<std::size_t>(kResidualBudget / (2.0 * static_cast<double>(n * m)));
    const std::size_t maxJacobians = std::clamp(affordable, kMinJacobians, kMaxJacobians);
    double damping = firstDamping;
    double growth = 2;
    for (std::size_t k = 0;; ++k) {
        if (!(k == 0 && jacobianReady) && !CentralJacobian(residuals, x, step, jacobian, work)) {
            end.AtEnd = std::nullopt;
            return end;
        }
        end.AtEnd = SolveLinearised(jacobian, f, m, n, work);
        end.Converged = end.AtEnd && end.AtEnd->Decrease <= kNegligibleDecrease * sumSq;
        if (end.Converged || k == maxJacobians)
            return end;
        // Without full rank there is no Gauss-Newton step; the damping
        // makes the system regular.
        if (!end.AtEnd && damping == 0)
            damping = kFirstDamping;
        WidenScale(scale, jacobian, m);
        bool taken = false;
        for (int t = 0; t < kMaxRejections && !taken; ++t) {
            const std::optional<std::vector<double>> s =
                damping == 0 ? end.AtEnd->NewtonStep : DampedStep(jacobian, f, m, n, damping, scale, work);
            double gain = 0;
            if (s) {
                for (std::size_t i = 0; i < n; ++i)
                    trialX[i] = x[i] + (*s)[i];
                if (residuals.Residuals(trialX, trialF))
                    gain = (sumSq - SumOfSquares(trialF)) / PredictedDecrease(jacobian, f, *s);
            }
            taken = gain > 0 && SumOfSquares(trialF) < sumSq;
            if (taken) {
                damping *= std::max(1.0 / 3, 1 - std::pow(2 * gain - 1, 3));
                growth = 2;
            } else {
                damping = damping == 0 ? kFirstDamping : damping * growth;
                growth *= 2;
            }
        }
        if (!taken) {
            // Not even the most damped step lowers the sum: the point is the
            // minimum to rounding.
            end.Converged = true;
            return end;
        }
        const double before = sumSq;
        x = trialX;
        f = trialF;
        sumSq = SumOfSquares(f);
        end.Moved = true;
        if (!progress(sumSq, x)) {
            end.Stopped = true;
            return end;
        }
        if (before - sumSq <= kNegligibleDecrease * before) {
            end.AtEnd = CentralJacobian(residuals, x, step, jacobian, work)
                            ? SolveLinearised(jacobian, f, m, n, work)
                            : std::nullopt;
            end.Converged = end.AtEnd.has_value();
            return end;
        }
    }
}
