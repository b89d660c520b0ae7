#include "analysis/powell_iteration.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "analysis/fit_progress.h"
#include "analysis/gram_inverse.h"
#include "analysis/line_min.h"
#include "analysis/vector_sums.h"

namespace {

constexpr int kLineMaxFun = 20;
constexpr double kLineRelAcc = 0.1;
constexpr double kFailedTrialFactor = 10;
// A step below this fraction of |x| + 1 is raised to 1e-05 |x|.
constexpr double kMinRelativeStep = 1e-06;
constexpr double kGuardStep = 1e-05;
// sigma + tau q below this fraction of sigma: the residual change of the new
// direction is parallel to the residual vector, and no direction is left.
constexpr double kMinNewDirection = 1e-12;

}  // namespace

PowellIteration::PowellIteration(MinimiserState& state, int maxfun, double xstep, MinSumSqStore& store)
    : state_(state), m_(state.M), n_(state.N), maxfun_(maxfun), xstep_(xstep), d_(n_ * n_), g_(store.G),
      dx_(store.Dx), df_(store.Df), gNew_(store.GNew)
{
}

StartEnd PowellIteration::OneStart(MinSumSqResult& result)
{
    state_.Iteration = 0;
    evaluations_ = static_cast<int>(n_) + 1;
    stop_ = false;
    if (!InitialDirections(result))
        return StartEnd::Abandoned;
    if (!state_.HaveStartJacobian) {
        StoreJacobianOfDirections();
        state_.HaveStartJacobian = true;
    }
    state_.SumSq = SumOfSquares(state_.F);
    return Iterate(result);
}

// Directions along the steps e from the point x with residuals f: one
// forward difference per parameter, H bordered one direction at a time.
bool PowellIteration::InitialDirections(MinSumSqResult& result)
{
    h_.clear();
    for (std::size_t i = 0; i < n_; ++i) {
        if (std::fabs(state_.E[i]) / (std::fabs(state_.X[i]) + 1) < kMinRelativeStep)
            state_.E[i] = kGuardStep * std::fabs(state_.X[i]);
        const double saved = state_.X[i];
        state_.X[i] = saved + state_.E[i];
        const bool ok = state_.Evaluate(state_.X, state_.Trial);
        state_.X[i] = saved;
        if (!ok) {
            result.Outcome = FitOutcome::ModelFailure;
            return false;
        }
        for (std::size_t j = 0; j < m_; ++j)
            state_.Trial[j] -= state_.F[j];
        const double s = SumOfSquares(state_.Trial);
        if (!(s > 0)) {
            result.Outcome = FitOutcome::StepTooSmall;
            result.BadParameter = static_cast<int>(i) + 1;
            return false;
        }
        const double root = std::sqrt(s);
        auto d = D(i);
        std::fill(d.begin(), d.end(), 0.0);
        d[i] = state_.E[i] / root;
        auto g = G(i);
        for (std::size_t j = 0; j < m_; ++j)
            g[j] = state_.Trial[j] / root;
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
void PowellIteration::StoreJacobianOfDirections()
{
    for (std::size_t k = 0; k < n_; ++k) {
        const double scale = 1.0 / D(k)[k];
        const auto g = G(k);
        for (std::size_t p = 0; p < m_; ++p)
            state_.StartJacobian[k * m_ + p] = g[p] * scale;
    }
}

StartEnd PowellIteration::Iterate(MinSumSqResult& result)
{
    bool convergeTest = false;
    double c = 0;
    std::vector<double> w(n_), v(n_), s(n_);
    while (true) {
        state_.Progress.Update(state_.Iteration, state_.SumSq, state_.X);
        if (convergeTest) {
            if (c <= 1)
                return EndStart(StartEnd::Converged);
            convergeTest = false;
        }
        ++state_.Iteration;
        for (std::size_t k = 0; k < n_; ++k)
            w[k] = Dot(G(k), state_.F);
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
            if (std::fabs(state_.E[i]) * c <= std::fabs(s[i]))
                c = std::fabs(s[i] / state_.E[i]);
        }
        // No step at all: the residuals are orthogonal to every direction.
        if (!(c > 0))
            return EndStart(StartEnd::Converged);
        if (c <= 1)
            convergeTest = true;

        const LineEnd line = SearchLine(s, c);
        if (stop_) {
            if (line.Stored) {
                state_.X = pts_[best_].X;
                state_.F = pts_[best_].F;
                state_.SumSq = sMin_;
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
        const FitPoint& best = pts_[best_];
        const FitPoint& other = pts_[1 - best_];
        for (std::size_t i = 0; i < n_; ++i)
            dx_[i] = best.X[i] - other.X[i];
        for (std::size_t j = 0; j < m_; ++j)
            df_[j] = best.F[j] - other.F[j];
        state_.X = best.X;
        state_.F = best.F;

        const double sigma = SumOfSquares(df_);
        const double tau = Dot(state_.F, df_);
        if (sMin_ < state_.SumSq) {
            state_.SumSq = sMin_;
            c = std::fabs(line.Lambda) * c;
        } else {
            c = 0;
        }
        if (!ReplaceDirection(kl, dx_, df_, sigma, tau) && !RenewDirections(result))
            return StartEnd::Abandoned;
    }
}

StartEnd PowellIteration::EndStart(StartEnd end)
{
    state_.Progress.Update(state_.Iteration, state_.SumSq, state_.X);
    return end;
}

// The directions have become degenerate: build them anew from the
// current point. Their evaluations count against the limit.
bool PowellIteration::RenewDirections(MinSumSqResult& result)
{
    evaluations_ += static_cast<int>(n_);
    return InitialDirections(result);
}

// Direction kl leaves; the last one takes its number; the difference dx
// of the two best points of the search becomes the last direction, its
// residual change df made orthogonal to the residuals f and normalised.
bool PowellIteration::ReplaceDirection(std::size_t kl, std::span<const double> dx, std::span<const double> df,
                                       double sigma, double tau)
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
        gNew_[j] = f * (df[j] + q * state_.F[j]);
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

// Searches x + lambda s from lambda = 0 and keeps the two best points in
// pts_ (best_ the better one, sMin_ its sum) among those evaluated.
PowellIteration::LineEnd PowellIteration::SearchLine(std::span<const double> s, double c)
{
    const std::vector<double> start = state_.X;
    LineEnd out;
    double sSec = 0;
    LinState state;
    int itest = 3;
    double lambda = 0;
    double value = state_.SumSq;
    double worst = state_.SumSq;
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
        if (state_.Evaluate(trialX, state_.Trial)) {
            value = SumOfSquares(state_.Trial);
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

// Keeps the trial point (pts_[2].X, the trial residuals) when it is one of the two
// best of the search, the start point counting as a point of it.
void PowellIteration::Hold(bool& stored, double value, double& sSec, const std::vector<double>& start)
{
    const int second = 1 - best_;
    if (!stored) {
        if (value == state_.SumSq)
            return;
        Store(0);
        pts_[1].X = start;
        pts_[1].F = state_.F;
        if (value < state_.SumSq) {
            best_ = 0;
            sMin_ = value;
            sSec = state_.SumSq;
        } else {
            best_ = 1;
            sMin_ = state_.SumSq;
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

void PowellIteration::Store(int slot)
{
    pts_[slot].X = pts_[2].X;
    pts_[slot].F = state_.Trial;
}
