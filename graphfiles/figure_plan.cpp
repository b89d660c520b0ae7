/*
 * Plans a standard figure before anything is drawn. The x range comes from the data. The y range
 * starts from the data, is widened by the sampled model, or is replaced by the differences with
 * their error bars. Both ranges are then rounded by NiceAxisRange. Every failure goes through
 * Abandon, which clears that kind's figure text and the differences text and sets ErrFlag to
 * kErrFail; no plan is returned.
 */
#include "graphfiles/figure_plan.h"

#include <algorithm>

#include "analysis/eval_model.h"
#include "analysis/min_max.h"
#include "graphfiles/fig_kind.h"
#include "graphfiles/nice_axis_range.h"
#include "shell/message_box.h"
#include "shell/sound_beep.h"
#include "state/run_state.h"

namespace {

// Failed model samples that the data-and-model figure draws at 0; one more
// abandons it.
constexpr int kMaxSampleFailures = 5;

void Abandon(RunState& state, int kind)
{
    state.Fig.GraText[kind].clear();
    state.Fig.DifText.clear();
    state.ErrFlag = kErrFail;
}

bool SampleModel(RunState& state, MessageBox& box, Sound& sound, FigurePlan& plan)
{
    ModelCurve& curve = state.Curve;
    // A curve with no intervals is first sized from the point count, because step divides by
    // CurveIntervals.
    if (curve.CurveIntervals < 1)
        ResizeModelCurve(curve, state.Data.NDat);
    const double step = (plan.Xf - plan.Xi) / curve.CurveIntervals;
    int failures = 0;
    // CurveIntervals intervals give CurveIntervals+1 samples, both ends included: Xi=0, Xf=10 and
    // 4 intervals sample x = 0, 2.5, 5, 7.5, 10.
    for (int i = 0; i <= curve.CurveIntervals; ++i) {
        const double x = plan.Xi + i * step;
        double y = EvalModel(state, x);
        // A failed sample is drawn at 0 and the flag is reset, so the next EvalModel starts clean;
        // the sixth failure abandons the figure.
        if (state.ErrFlag != kErrOk) {
            y = 0;
            state.ErrFlag = kErrOk;
            SoundBeep(state, sound, 1);
            if (++failures > kMaxSampleFailures) {
                box.PlainMsg("Errori nel Calcolo della Funzione  <*> per Continuare", "");
                Abandon(state, kFigDataModel);
                return false;
            }
        }
        curve.CurveX[i] = x;
        curve.CurveY[i] = y;
        // Yi and Yf already hold the data's range, so the model can only widen it.
        plan.Yi = std::min(plan.Yi, y);
        plan.Yf = std::max(plan.Yf, y);
    }
    return true;
}

bool TakeDifferences(RunState& state, Sound& sound, FigurePlan& plan)
{
    const DataSet& data = state.Data;
    const int n = data.NDat;
    // Element 0 stays unused, matching the 1..N numbering of the data arrays.
    plan.R.assign(n + 1, 0.0);
    plan.E.assign(n + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const double x = data.DatX[i];
        state.Curve.CurveX[i] = x;
        const double f = EvalModel(state, x);
        // Unlike the model figure, a single failed evaluation abandons the differences figure.
        if (state.ErrFlag != kErrOk) {
            SoundBeep(state, sound, 1);
            Abandon(state, kFigDifferences);
            return false;
        }
        const double r = data.DatY[i] - f;
        plan.R[i] = r;
        plan.E[i] = DifferenceUncertainty(state, i);
        const double lo = r - data.DatDy[i];
        const double hi = r + data.DatDy[i];
        // The first point replaces the data range instead of widening it, so the y axis covers
        // only r ± DatDy; with r=0.3 and DatDy=0.1 the range starts as [0.2, 0.4].
        plan.Yi = i == 1 ? lo : std::min(plan.Yi, lo);
        plan.Yf = i == 1 ? hi : std::max(plan.Yf, hi);
    }
    return true;
}

}  // namespace

double DifferenceUncertainty(const RunState& state, int i)
{
    const DataSet& data = state.Data;
    // The effective uncertainty is used only when the data have x uncertainties, the vector
    // reaches index i and the value is positive; any other case falls back to DatDy.
    if (data.DatHasDx && i < static_cast<int>(data.DatDyEff.size()) && data.DatDyEff[i] > 0)
        return data.DatDyEff[i];
    return data.DatDy[i];
}

std::optional<FigurePlan> PlanFigure(RunState& state, MessageBox& box, Sound& sound, int kind)
{
    FigurePlan plan;
    plan.Kind = kind;
    const DataSet& data = state.Data;
    MinMax(plan.Xi, plan.Xf, data.DatX, data.NDat);
    if (!NiceAxisRange(plan.Xi, plan.Xf, plan.nDivX)) {
        Abandon(state, kind);
        return std::nullopt;
    }
    MinMax(plan.Yi, plan.Yf, data.DatY, data.NDat);
    if (kind == kFigDataModel && !SampleModel(state, box, sound, plan))
        return std::nullopt;
    if (kind == kFigDifferences) {
        // CurveX must reach index NDat before TakeDifferences writes the data x into it.
        if (static_cast<int>(state.Curve.CurveX.size()) <= data.NDat)
            ResizeModelCurve(state.Curve, data.NDat);
        if (!TakeDifferences(state, sound, plan))
            return std::nullopt;
    }
    if (!NiceAxisRange(plan.Yi, plan.Yf, plan.nDivY)) {
        Abandon(state, kind);
        return std::nullopt;
    }
    // The flag is cleared on success, so samples that failed and were drawn at 0 leave no error
    // behind.
    state.ErrFlag = kErrOk;
    return plan;
}
