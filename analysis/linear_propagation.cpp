/*
 * Perturbs each input in ParVal in turn and evaluates the model again to get central-difference
 * derivatives. It then sums each derivative's product with its input error, reading positive
 * errors as standard deviations and the others as uniform or exact.
 */
#include "analysis/linear_propagation.h"

#include <cmath>

#include "analysis/eval_model.h"
#include "state/run_state.h"

double DerivativeStep(double v)
{
    const double h = v / 1000.0;
    // A zero value gets a fixed step, so the difference quotient never divides by zero; v = 2
    // gives h = 0.002.
    return h == 0.0 ? 0.001 : h;
}

std::vector<double> PartialDerivatives(RunState& state)
{
    std::vector<double>& val = state.Par.ParVal;
    const auto n = static_cast<std::size_t>(state.Par.NPar) + 1;
    std::vector<double> deriv(n);
    bool ok = true;
    for (std::size_t q = 0; q < n; ++q) {
        const double v = val[q];
        const double h = DerivativeStep(v);
        val[q] = v + h;
        // The model's abscissa is ParVal[0], so perturbing q = 0 differentiates with respect to x.
        const double f1 = EvalModel(state, val[0]);
        ok = ok && state.ErrFlag == kErrOk;
        val[q] = v - h;
        const double f2 = EvalModel(state, val[0]);
        ok = ok && state.ErrFlag == kErrOk;
        val[q] = v;
        deriv[q] = (f1 - f2) / h / 2.0;
        ok = ok && std::isfinite(deriv[q]);
    }
    // ErrFlag is cleared whatever happened, so a failure shows only as an empty result.
    state.ErrFlag = kErrOk;
    if (!ok)
        deriv.clear();
    return deriv;
}

LinearErrors CombineLinearErrors(const std::vector<double>& deriv, const std::vector<double>& err)
{
    LinearErrors r;
    double variance = 0;
    for (std::size_t q = 0; q < deriv.size() && q < err.size(); ++q) {
        const double a = std::fabs(deriv[q] * err[q]);
        if (err[q] > 0) {
            // A normal input adds 3σ·|D| to the maximum error: D = 2 and σ = 0.1 add 0.6. An exact
            // input (e = 0) adds nothing.
            r.MaxErr += 3.0 * a;
            variance += a * a;
        } else {
            r.MaxErr += a;
            variance += a * a / 3.0;
        }
    }
    r.SLin = std::sqrt(variance);
    return r;
}
