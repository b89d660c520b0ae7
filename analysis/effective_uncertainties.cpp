/*
 * Computes an effective y uncertainty for every data point from the current model and ParVal. The
 * first point where the model or the slope fails ends the work with a message and no values.
 */
#include "analysis/effective_uncertainties.h"

#include <cmath>

#include "analysis/min_max.h"
#include "state/err_flag.h"
#include "state/run_state.h"

namespace {

const std::string kNotDone = " Secondo Adattamento con Errori Efficaci NON Eseguito!  <*> per Continuare";

}  // namespace

EffectiveUncertainties ComputeEffectiveUncertainties(RunState& state, const ModelEvaluator& model)
{
    const DataSet& data = state.Data;
    double lo = 0, hi = 0;
    MinMax(lo, hi, data.DatX, data.NDat);
    // h is a hundredth of the x range: x from 2 to 12 gives h = 0.1, and the model is evaluated at
    // x ± 0.1.
    const double h = std::fabs(hi - lo) / 100;
    if (!(h > 0) || !std::isfinite(h))
        return {{}, "Valori di x Tutti Uguali:" + kNotDone};
    std::vector<double> dyEff(data.DatDy.size(), 0.0);
    for (int i = 1; i <= data.NDat; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const double x = data.DatX[k];
        const double f1 = model(state, x + h);
        const bool ok1 = state.ErrFlag == kErrOk;
        const double f2 = model(state, x - h);
        const bool ok2 = state.ErrFlag == kErrOk;
        // (f1 - f2) / h / 2 is the central-difference slope over 2h.
        const double slope = ((f1 - f2) / h) / 2;
        dyEff[k] = std::hypot(slope * data.DatDx[k], data.DatDy[k]);
        // A zero result is refused as well as a failed evaluation. ErrFlag is cleared first, so
        // the failure is reported only through the message.
        if (!ok1 || !ok2 || !std::isfinite(dyEff[k]) || !(dyEff[k] > 0)) {
            state.ErrFlag = kErrOk;
            return {{}, "Pendenza NON Calcolabile nel Punto " + std::to_string(i) + ":" + kNotDone};
        }
    }
    return {std::move(dyEff), ""};
}
