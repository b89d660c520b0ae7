#include "analysis/min_sum_sq.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <utility>

#include "analysis/fit_covariance.h"
#include "analysis/fit_progress.h"
#include "analysis/gram_inverse.h"
#include "analysis/line_min.h"
#include "analysis/minimum_polish.h"
#include "analysis/residual_function.h"
#include "analysis/vector_sums.h"

namespace {

constexpr int kMaxRestarts = 3;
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
constexpr Descent kAfterLostWay{100, 0, false};
// After the directions found a minimum, an equivalent one the descent
// reaches is as low to the rounding of the sum. Its first steps are
// longer: short ones down the gradient can carry a width that enters
// squared across 0.
constexpr Descent kAfterMinimum{1e-3, 1e-9, true};
constexpr int kLineMaxFun = 20;
constexpr double kLineRelAcc = 0.1;
constexpr double kFailedTrialFactor = 10;
// How closely the linearised model of the minimum must give the sum at a
// point of its basin, as a fraction of the sum's rise above the minimum.
constexpr double kBasinModelAgreement = 0.1;
// A step below this fraction of |x| + 1 is raised to 1e-05 |x|.
constexpr double kMinRelativeStep = 1e-06;
constexpr double kGuardStep = 1e-05;
// Accuracies finer than this fraction of |x| are never asked for.
constexpr double kFinestRelativeAccuracy = 2e-05;
// sigma + tau q below this fraction of sigma: the residual change of the new
// direction is parallel to the residual vector, and no direction is left.
constexpr double kMinNewDirection = 1e-12;

struct Point {
    std::vector<double> X;
    std::vector<double> F;
};

// The fit's minimum as a descent from the start values sees it.
struct Basin {
    Point Minimum;
    double SumSq;
    std::vector<double> Within;  // a standard deviation of each value
    bool Linear;                 // the Jacobian at the minimum is at hand
};

// How one start of the minimiser ended.
enum class StartEnd { Converged, EvaluationLimit, Abandoned };

class Powell {
public:
    Powell(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e, int maxfun,
           double xstep, FitProgress& progress, MinSumSqStore& store)
        : residuals_(residuals), m_(m), n_(x.size()), x_(x), e_(e), maxfun_(maxfun), xstep_(xstep),
          progress_(progress), f_(store.F), trial_(store.Trial), d_(n_ * n_), g_(store.G), jacobian_(store.Jacobian),
          startJacobian_(store.StartJacobian), work_(store.Work), dx_(store.Dx), df_(store.Df), gNew_(store.GNew)
    {
    }

    MinSumSqResult Run()
    {
        MinSumSqResult result;
        // From here on f_ always holds the residuals at x_, so neither a
        // restart nor the final stage evaluates them again.
        if (!Evaluate(x_, f_)) {
            result.Outcome = FitOutcome::ModelFailure;
            return result;
        }
        const Point start{x_, f_};
        const std::vector<double> startE = e_;
        while (true) {
            progress_.StartPass();
            const StartEnd end = OneStart(result);
            if (end == StartEnd::Abandoned) {
                if (LostTheirWay(result.Outcome) && x_ != start.X)
                    TryFromStart(result, start, startE, kAfterLostWay);
                result.Iterations = iteration_;
                return result;
            }
            std::vector<double> newtonStep;
            ParameterErrors errors;
            // A restart takes the errors only for its accuracies and the
            // Gauss-Newton step for its start point: forward differences
            // tell it at half the evaluations. A fit that ends here gets
            // its central Jacobian, their residuals as its upper half.
            const bool forward = result.Restarts < kMaxRestarts && ForwardErrors(errors, newtonStep);
            bool restart = forward && (AnyTooCoarse(errors.Err) || !WithinAccuracies(newtonStep));
            if (restart) {
                AdjustAccuracies(errors.Err);
            } else {
                newtonStep.clear();
                errors = Errors(newtonStep, forward);
                restart = AdjustAccuracies(errors.Err) || !WithinAccuracies(newtonStep);
            }
            result.Outcome = end == StartEnd::Converged ? FitOutcome::Converged : FitOutcome::EvaluationLimit;
            if (restart && result.Restarts < kMaxRestarts) {
                ++result.Restarts;
                // The next start begins at the Gauss-Newton point when that
                // is lower: fewer iterations to the same minimum.
                Refine(newtonStep);
                continue;
            }
            result.Reliable = !restart && end == StartEnd::Converged;
            const PolishEnd polish =
                PolishMinimum(residuals_, x_, f_, sumSq_, steps_, jacobian_, haveJacobian_, 0, work_, Reporter());
            if (polish.AtEnd) {
                // The verdict is that of the polished point.
                errors = ErrorsFromCovariance(polish.AtEnd->Cov, n_);
                result.Reliable = end == StartEnd::Converged && polish.Converged && !AnyTooCoarse(errors.Err);
            } else if (polish.Moved) {
                errors = Errors(newtonStep);
            }
            Store(result, std::move(errors));
            if (end == StartEnd::EvaluationLimit && !polish.Converged)
                TryFromStart(result, start, startE, kAfterLostWay);
            else
                TryFromStart(result, start, startE, kAfterMinimum,
                             (polish.AtEnd && !polish.Stopped) || (polish.Moved && haveJacobian_));
            // The final figure counts what the progress counted: the
            // polishing steps and a descent whose minimum was taken.
            result.Iterations = iteration_;
            return result;
        }
    }

private:
    // A degenerate direction after the fit has moved: the way went where a
    // parameter stops acting.
    static bool LostTheirWay(FitOutcome outcome)
    {
        return outcome == FitOutcome::StepTooSmall || outcome == FitOutcome::DependentParameters;
    }

    // The panel counts the polishing steps on from the iterations.
    PolishProgress Reporter()
    {
        return [this](double sumSq, std::span<const double> x) {
            progress_.Update(++iteration_, sumSq, x);
            return true;
        };
    }

    // Counts the steps of a descent from the start without showing them:
    // the panel goes on showing the fit's minimum, its sums never rising,
    // unless the descent's result replaces it. With a minimum, the steps end
    // once they enter its basin: from there they would only reach it again.
    PolishProgress Counter(int& steps, const Basin* basin)
    {
        return [&steps, basin, this](double sumSq, std::span<const double> x) {
            ++steps;
            return basin == nullptr || !InBasin(*basin, sumSq, x);
        };
    }

    // Within the given distance of every value of the minimum; or where the
    // minimum's own linearised model, f + J (x - minimum), gives the sum at
    // x to a tenth of its rise above the minimum, the valley between being
    // the paraboloid round the minimum.
    bool InBasin(const Basin& basin, double sumSq, std::span<const double> x) const
    {
        bool near = true;
        for (std::size_t i = 0; i < n_; ++i)
            near = near && std::fabs(x[i] - basin.Minimum.X[i]) <= basin.Within[i];
        if (near)
            return true;
        if (!basin.Linear)
            return false;
        double predicted = 0;
        for (std::size_t p = 0; p < m_; ++p) {
            double v = basin.Minimum.F[p];
            for (std::size_t i = 0; i < n_; ++i)
                v += jacobian_[i * m_ + p] * (x[i] - basin.Minimum.X[i]);
            predicted += v * v;
        }
        const double rise = predicted - basin.SumSq;
        return rise > 0 && std::fabs(sumSq - predicted) <= kBasinModelAgreement * rise;
    }

    // One standard deviation of each value: the error, scaled down by
    // sqrt(chi-square / ndf) where the uncertainties overstate the scatter
    // (unit weights on precise data make the errors far wider than the
    // valley's real width).
    std::vector<double> Deviations(const std::vector<double>& err) const
    {
        const double ndf = static_cast<double>(m_) - static_cast<double>(n_);
        const double scale = ndf > 0 ? std::min(1.0, std::sqrt(sumSq_ / ndf)) : 1.0;
        std::vector<double> sd(err.size());
        for (std::size_t i = 0; i < err.size(); ++i)
            sd[i] = err[i] * scale;
        return sd;
    }

    void Store(MinSumSqResult& result, ParameterErrors errors)
    {
        result.SumSq = sumSq_;
        result.Err = std::move(errors.Err);
        result.Corr = std::move(errors.Corr);
    }

    // Damped Gauss-Newton steps from the start values follow the valley the
    // start lies in. Where the directions lost their way, they may still
    // find the minimum; where the directions found one, they tell whether
    // it is the minimum the start values point to: a model with equivalent
    // minima (two exponentials exchanged, a width of either sign) or a pole
    // between valleys lets the directions cross to another one. Their
    // result replaces the fit's when they converge to a sum no higher than
    // the fit's, within the given relative tolerance.
    void TryFromStart(MinSumSqResult& result, const Point& start, const std::vector<double>& startE,
                      const Descent& descent, bool jacobianAtMinimum = false)
    {
        const double before = result.Completed() ? sumSq_ : std::numeric_limits<double>::infinity();
        const double reachedSum = sumSq_;
        Basin basin{{x_, f_},
                    reachedSum,
                    descent.StopNearMinimum ? Deviations(result.Err) : std::vector<double>{},
                    jacobianAtMinimum};
        // Start values already in the minimum's basin lead to no other.
        if (descent.StopNearMinimum && InBasin(basin, SumOfSquares(start.F), start.X))
            return;
        x_ = start.X;
        f_ = start.F;
        sumSq_ = SumOfSquares(f_);
        int steps = 0;
        const PolishEnd polish =
            PolishMinimum(residuals_, x_, f_, sumSq_, DifferenceSteps(x_, startE), startJacobian_,
                          haveStartJacobian_, descent.Damping, work_,
                          Counter(steps, descent.StopNearMinimum ? &basin : nullptr));
        haveStartJacobian_ = false;
        // A descent that never moved has only the forward differences for
        // its errors, and the start values for its minimum: the fit's is as good.
        if (polish.Moved && !polish.Stopped && polish.AtEnd && polish.Converged &&
            sumSq_ <= before * (1 + descent.Tolerance)) {
            iteration_ += steps;
            progress_.Update(iteration_, sumSq_, x_);
            ParameterErrors errors = ErrorsFromCovariance(polish.AtEnd->Cov, n_);
            e_ = startE;
            AdjustAccuracies(errors.Err);
            result.Outcome = FitOutcome::Converged;
            result.BadParameter = 0;
            result.Reliable = true;
            Store(result, std::move(errors));
            return;
        }
        x_ = std::move(basin.Minimum.X);
        f_ = std::move(basin.Minimum.F);
        sumSq_ = reachedSum;
    }

    bool Evaluate(std::span<const double> at, std::span<double> f)
    {
        return residuals_.Residuals(at, f) && std::isfinite(SumOfSquares(f));
    }

    std::span<double> D(std::size_t k) { return {&d_[k * n_], n_}; }
    std::span<double> G(std::size_t k) { return {&g_[k * m_], m_}; }

    StartEnd OneStart(MinSumSqResult& result)
    {
        iteration_ = 0;
        evaluations_ = static_cast<int>(n_) + 1;
        stop_ = false;
        if (!InitialDirections(result))
            return StartEnd::Abandoned;
        if (!haveStartJacobian_) {
            StoreJacobianOfDirections();
            haveStartJacobian_ = true;
        }
        sumSq_ = SumOfSquares(f_);
        return Iterate(result);
    }

    // Directions along the steps e from the point x with residuals f: one
    // forward difference per parameter, H bordered one direction at a time.
    bool InitialDirections(MinSumSqResult& result)
    {
        h_.clear();
        for (std::size_t i = 0; i < n_; ++i) {
            if (std::fabs(e_[i]) / (std::fabs(x_[i]) + 1) < kMinRelativeStep)
                e_[i] = kGuardStep * std::fabs(x_[i]);
            const double saved = x_[i];
            x_[i] = saved + e_[i];
            const bool ok = Evaluate(x_, trial_);
            x_[i] = saved;
            if (!ok) {
                result.Outcome = FitOutcome::ModelFailure;
                return false;
            }
            for (std::size_t j = 0; j < m_; ++j)
                trial_[j] -= f_[j];
            const double s = SumOfSquares(trial_);
            if (!(s > 0)) {
                result.Outcome = FitOutcome::StepTooSmall;
                result.BadParameter = static_cast<int>(i) + 1;
                return false;
            }
            const double root = std::sqrt(s);
            auto d = D(i);
            std::fill(d.begin(), d.end(), 0.0);
            d[i] = e_[i] / root;
            auto g = G(i);
            for (std::size_t j = 0; j < m_; ++j)
                g[j] = trial_[j] / root;
            std::vector<double> w(i);
            for (std::size_t k = 0; k < i; ++k)
                w[k] = Dot(G(k), g);
            if (!BorderGramInverse(h_, i, w)) {
                result.Outcome = FitOutcome::DependentParameters;
                result.BadParameter = static_cast<int>(i) + 1;
                return false;
            }
        }
        return true;
    }

    // Fresh directions are forward differences: d_k = e_k / r along
    // parameter k and g_k = (f(x + e_k) - f(x)) / r, so g_k / d_k[k] is
    // column k of the Jacobian. Those of the first start give a descent from
    // the start values its first step without evaluating again.
    void StoreJacobianOfDirections()
    {
        for (std::size_t k = 0; k < n_; ++k) {
            const double scale = 1.0 / D(k)[k];
            const auto g = G(k);
            for (std::size_t p = 0; p < m_; ++p)
                startJacobian_[k * m_ + p] = g[p] * scale;
        }
    }

    StartEnd Iterate(MinSumSqResult& result)
    {
        bool convergeTest = false;
        double c = 0;
        std::vector<double> w(n_), v(n_), s(n_);
        while (true) {
            progress_.Update(iteration_, sumSq_, x_);
            if (convergeTest) {
                if (c <= 1)
                    return EndStart(StartEnd::Converged);
                convergeTest = false;
            }
            ++iteration_;
            for (std::size_t k = 0; k < n_; ++k)
                w[k] = Dot(G(k), f_);
            std::size_t kl = 0;
            double largest = 0;
            for (std::size_t k = 0; k < n_; ++k) {
                v[k] = 0;
                for (std::size_t l = 0; l < n_; ++l)
                    v[k] += h_[k * n_ + l] * w[l];
                // Ties go to the later direction.
                if (largest <= std::fabs(w[k] * v[k])) {
                    largest = std::fabs(w[k] * v[k]);
                    kl = k;
                }
            }
            c = 0;
            for (std::size_t i = 0; i < n_; ++i) {
                s[i] = 0;
                for (std::size_t k = 0; k < n_; ++k)
                    s[i] += v[k] * D(k)[i];
                if (std::fabs(e_[i]) * c <= std::fabs(s[i]))
                    c = std::fabs(s[i] / e_[i]);
            }
            // No step at all: the residuals are orthogonal to every direction.
            if (!(c > 0))
                return EndStart(StartEnd::Converged);
            if (c <= 1)
                convergeTest = true;

            const LineEnd line = SearchLine(s, c);
            if (stop_) {
                if (line.Stored) {
                    x_ = pts_[best_].X;
                    f_ = pts_[best_].F;
                    sumSq_ = sMin_;
                }
                return EndStart(StartEnd::EvaluationLimit);
            }
            if (!line.Stored) {
                // Every trial gave the sum of the start, or could not be
                // evaluated: nothing to learn along this line. Fresh
                // directions tell a model that fails everywhere from a line
                // that only left the region where the model is defined.
                if (convergeTest && !line.TrialFailed)
                    return EndStart(StartEnd::Converged);
                if (!RenewDirections(result))
                    return StartEnd::Abandoned;
                continue;
            }
            const Point& best = pts_[best_];
            const Point& other = pts_[1 - best_];
            for (std::size_t i = 0; i < n_; ++i)
                dx_[i] = best.X[i] - other.X[i];
            for (std::size_t j = 0; j < m_; ++j)
                df_[j] = best.F[j] - other.F[j];
            x_ = best.X;
            f_ = best.F;

            const double sigma = SumOfSquares(df_);
            const double tau = Dot(f_, df_);
            if (sMin_ < sumSq_) {
                sumSq_ = sMin_;
                c = std::fabs(line.Lambda) * c;
            } else {
                c = 0;
            }
            if (!ReplaceDirection(kl, dx_, df_, sigma, tau) && !RenewDirections(result))
                return StartEnd::Abandoned;
        }
    }

    StartEnd EndStart(StartEnd end)
    {
        progress_.Update(iteration_, sumSq_, x_);
        return end;
    }

    // The directions have become degenerate: build them anew from the
    // current point. Their evaluations count against the limit.
    bool RenewDirections(MinSumSqResult& result)
    {
        evaluations_ += static_cast<int>(n_);
        return InitialDirections(result);
    }

    // Direction kl leaves; the last one takes its number; the difference dx
    // of the two best points of the search becomes the last direction, its
    // residual change df made orthogonal to the residuals f and normalised.
    bool ReplaceDirection(std::size_t kl, std::span<const double> dx, std::span<const double> df, double sigma,
                          double tau)
    {
        const double q = sMin_ > 0 ? -tau / sMin_ : 0;
        const double norm2 = sigma + tau * q;
        if (!(sigma > 0) || !(norm2 > kMinNewDirection * sigma))
            return false;
        std::vector<double> h = h_;
        if (!RemoveGramDirection(h, n_, kl))
            return false;
        const double f = 1 / std::sqrt(norm2);
        for (std::size_t j = 0; j < m_; ++j)
            gNew_[j] = f * (df[j] + q * f_[j]);
        const std::size_t last = n_ - 1;
        std::vector<double> w(last);
        for (std::size_t k = 0; k < last; ++k)
            w[k] = Dot(k == kl ? G(last) : G(k), gNew_);
        if (!BorderGramInverse(h, last, w))
            return false;
        h_ = std::move(h);
        if (kl != last) {
            std::copy_n(D(last).begin(), n_, D(kl).begin());
            std::copy_n(G(last).begin(), m_, G(kl).begin());
        }
        for (std::size_t i = 0; i < n_; ++i)
            D(last)[i] = f * dx[i];
        std::copy(gNew_.begin(), gNew_.end(), G(last).begin());
        return true;
    }

    struct LineEnd {
        bool TrialFailed = false;
        bool Stored = false;
        double Lambda = 0;
    };

    // Searches x + lambda s from lambda = 0 and keeps the two best points in
    // pts_ (best_ the better one, sMin_ its sum) among those evaluated.
    LineEnd SearchLine(std::span<const double> s, double c)
    {
        const std::vector<double> start = x_;
        LineEnd out;
        double sSec = 0;
        LinState state;
        int itest = 3;
        double lambda = 0;
        double value = sumSq_;
        double worst = sumSq_;
        LineMin(state, itest, lambda, value, kLineMaxFun, 0.1 / c, kLineRelAcc, xstep_);
        while (itest == 1) {
            if (++evaluations_ > maxfun_) {
                stop_ = true;
                break;
            }
            std::vector<double>& trialX = pts_[2].X;
            trialX.resize(n_);
            for (std::size_t i = 0; i < n_; ++i)
                trialX[i] = start[i] + lambda * s[i];
            if (Evaluate(trialX, trial_)) {
                value = SumOfSquares(trial_);
                worst = std::max(worst, value);
                Hold(out.Stored, value, sSec, start);
            } else {
                // A trial where the model cannot be computed (an overflow
                // far along the line) counts as a point well above every
                // other of the search: the search turns back from it.
                out.TrialFailed = true;
                value = kFailedTrialFactor * worst;
            }
            LineMin(state, itest, lambda, value, kLineMaxFun, 0.1 / c, kLineRelAcc, xstep_);
        }
        out.Lambda = lambda;
        return out;
    }

    // Keeps the trial point (pts_[2].X, trial_) when it is one of the two
    // best of the search, the start point counting as a point of it.
    void Hold(bool& stored, double value, double& sSec, const std::vector<double>& start)
    {
        const int second = 1 - best_;
        if (!stored) {
            if (value == sumSq_)
                return;
            Store(0);
            pts_[1].X = start;
            pts_[1].F = f_;
            if (value < sumSq_) {
                best_ = 0;
                sMin_ = value;
                sSec = sumSq_;
            } else {
                best_ = 1;
                sMin_ = sumSq_;
                sSec = value;
            }
            stored = true;
            return;
        }
        if (value >= sSec || value == sMin_)
            return;
        Store(second);
        if (value < sMin_) {
            best_ = second;
            sSec = sMin_;
            sMin_ = value;
        } else {
            sSec = value;
        }
    }

    void Store(int slot)
    {
        pts_[slot].X = pts_[2].X;
        pts_[slot].F = trial_;
    }

    // The errors at x_ and the Gauss-Newton step from there by forward
    // differences, when they can be had. The residuals of the upper points
    // stay in jacobian_, for the central Jacobian; the forward Jacobian
    // takes the place of the directions' residual changes, spent once a
    // start has ended.
    bool ForwardErrors(ParameterErrors& errors, std::vector<double>& newtonStep)
    {
        steps_ = DifferenceSteps(x_, e_);
        haveJacobian_ = false;
        if (!PlusSide(residuals_, x_, steps_, jacobian_, work_) || !ForwardJacobian(jacobian_, f_, steps_, g_))
            return false;
        std::optional<JacobianSolution> solution = SolveLinearised(g_, f_, m_, n_, work_);
        if (!solution)
            return false;
        newtonStep = std::move(solution->NewtonStep);
        errors = ErrorsFromCovariance(solution->Cov, n_);
        return true;
    }

    // The errors at x_, and the Gauss-Newton step from there when the
    // central Jacobian could be had; the Jacobian is kept for the
    // polishing. plusSide: ForwardErrors left its upper half in jacobian_.
    ParameterErrors Errors(std::vector<double>& newtonStep, bool plusSide = false)
    {
        steps_ = DifferenceSteps(x_, e_);
        haveJacobian_ = plusSide ? CompleteCentral(residuals_, x_, steps_, jacobian_, work_)
                                 : CentralJacobian(residuals_, x_, steps_, jacobian_, work_);
        const std::optional<JacobianSolution> solution =
            haveJacobian_ ? SolveLinearised(jacobian_, f_, m_, n_, work_) : std::nullopt;
        if (!solution)
            return ErrorsFromCovariance(CovarianceFromDirections(d_, h_, n_), n_);
        newtonStep = std::move(solution->NewtonStep);
        return ErrorsFromCovariance(solution->Cov, n_);
    }

    // One Gauss-Newton step of the final Jacobian, taken when it lowers the
    // sum: the directions leave the point within the accuracies, this step
    // takes it to the bottom of the parabola of the linearised model.
    bool Refine(const std::vector<double>& newtonStep)
    {
        if (newtonStep.empty())
            return false;
        std::vector<double> refined(n_);
        for (std::size_t i = 0; i < n_; ++i)
            refined[i] = x_[i] + newtonStep[i];
        if (!Evaluate(refined, trial_) || !(SumOfSquares(trial_) < sumSq_))
            return false;
        x_ = std::move(refined);
        f_ = trial_;
        sumSq_ = SumOfSquares(f_);
        return true;
    }

    // The directions can end a start while the minimum is still further
    // away than the accuracies (a narrow curved valley seen through stale
    // directions): the Gauss-Newton step of the final Jacobian tells.
    bool WithinAccuracies(const std::vector<double>& newtonStep) const
    {
        for (std::size_t i = 0; i < newtonStep.size(); ++i)
            if (!(std::fabs(newtonStep[i]) <= std::fabs(e_[i])))
                return false;
        return true;
    }

    // An accuracy coarser than a fifth of its error (and than the finest
    // one ever asked for).
    bool TooCoarse(std::size_t i, double err) const
    {
        return err > 0 && std::fabs(e_[i]) > 2 * (err / 10) &&
               std::fabs(e_[i]) > kFinestRelativeAccuracy * std::fabs(x_[i]);
    }

    bool AnyTooCoarse(const std::vector<double>& err) const
    {
        for (std::size_t i = 0; i < n_; ++i)
            if (TooCoarse(i, err[i]))
                return true;
        return false;
    }

    // True when an accuracy is too coarse; each such one becomes a tenth of
    // its error.
    bool AdjustAccuracies(const std::vector<double>& err)
    {
        bool restart = false;
        for (std::size_t i = 0; i < n_; ++i) {
            if (TooCoarse(i, err[i])) {
                restart = true;
                e_[i] = err[i] / 10;
            }
        }
        return restart;
    }

    ResidualFunction& residuals_;
    const std::size_t m_;
    const std::size_t n_;
    std::vector<double>& x_;
    std::vector<double>& e_;
    const int maxfun_;
    const double xstep_;
    FitProgress& progress_;

    std::vector<double>& f_;      // residuals at x_
    std::vector<double>& trial_;  // residuals of the latest trial
    std::vector<double> d_;      // direction k at k * n
    std::vector<double>& g_;     // unit residual change k at k * m
    std::vector<double> h_;      // inverse Gram matrix, n x n
    std::vector<double> steps_;          // of the latest Jacobian
    std::vector<double>& jacobian_;       // at x_ after a start, when haveJacobian_
    std::vector<double>& startJacobian_;  // at the start values, forward differences, when haveStartJacobian_
    bool haveJacobian_ = false;
    bool haveStartJacobian_ = false;
    JacobianWork& work_;
    std::vector<double>& dx_;  // between the two best points of a search: the step,
    std::vector<double>& df_;  // and the residual change
    std::vector<double>& gNew_;  // the residual change of a new direction
    Point pts_[3];               // the two best points of a search, and the trial
    int best_ = 0;
    double sMin_ = 0;
    double sumSq_ = 0;
    int iteration_ = 0;
    int evaluations_ = 0;
    bool stop_ = false;
};

}  // namespace

MinSumSqStore::MinSumSqStore(std::size_t m, std::size_t n)
    : M(m), N(n), F(m), Trial(m), G(n * m), Jacobian(n * m), StartJacobian(n * m), Dx(n), Df(m), GNew(m), Work(m, n)
{
}

MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress)
{
    MinSumSqStore store(m, x.size());
    return MinSumSq(residuals, m, x, e, maxfun, xstep, progress, store);
}

MinSumSqResult MinSumSq(ResidualFunction& residuals, std::size_t m, std::vector<double>& x, std::vector<double>& e,
                        int maxfun, double xstep, FitProgress& progress, MinSumSqStore& store)
{
    if (store.M != m || store.N != x.size())
        store = MinSumSqStore(m, x.size());
    Powell powell(residuals, m, x, e, maxfun, xstep, progress, store);
    return powell.Run();
}
