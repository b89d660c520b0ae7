/*
 * Fills the minimiser's residual vector. It installs the free parameters into ParVal, evaluates
 * the model at each data point and scales each difference by that point's weight.
 */
#include "analysis/fit_residuals.h"

#include <cmath>
#include <utility>

#include "state/err_flag.h"
#include "state/run_state.h"

FitResiduals::FitResiduals(RunState& state, ModelEvaluator model, const std::vector<double>& weights)
    : state_(state), model_(std::move(model)), weights_(weights)
{
}

bool FitResiduals::Residuals(std::span<const double> x, std::span<double> f)
{
    ParSet& par = state_.Par;
    for (std::size_t i = 0; i < x.size(); ++i)
        par.ParVal[static_cast<std::size_t>(par.ParMap[i + 1])] = x[i];
    const DataSet& data = state_.Data;
    for (std::size_t j = 1; j <= f.size(); ++j) {
        const double value = model_(state_, data.DatX[j]);
        // A model failure leaves its own ErrFlag for the caller, while a non-finite residual sets
        // kErrFail here.
        if (state_.ErrFlag != kErrOk)
            return false;
        f[j - 1] = (value - data.DatY[j]) / weights_[j];
        if (!std::isfinite(f[j - 1])) {
            state_.ErrFlag = kErrFail;
            return false;
        }
    }
    return true;
}
