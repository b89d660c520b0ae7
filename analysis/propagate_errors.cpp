/*
 * Propagates the input errors through the current model in two ways. The first is linear, from
 * partial derivatives at the entered values. The second is a Monte Carlo run whose samples are
 * binned into McCount. Sampler overwrites ParVal on every draw and keeps a saved copy, which
 * PropagateErrors writes back at the end, whether the run succeeded or failed. Every stage reports
 * failure through state.ErrFlag, and the next stage runs only while it is kErrOk. Fail turns any
 * failure into a message and leaves ErrFlag at kErrOk.
 */
#include "analysis/propagate_errors.h"

#include <algorithm>
#include <cmath>

#include "analysis/eval_model.h"
#include "analysis/linear_propagation.h"
#include "analysis/mc_histogram.h"
#include "analysis/propagation_report.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

namespace {

// One Monte Carlo sample: every input perturbed around its saved value, the
// model evaluated there. A failure leaves ErrFlag at -1.
class Sampler {
public:
    Sampler(RunState& state, std::vector<double> saved) : state_(state), saved_(std::move(saved)) {}

    double Draw()
    {
        PropagationState& mc = state_.Prop;
        std::vector<double>& val = state_.Par.ParVal;
        const std::vector<double>& err = state_.Par.ParErr;
        for (std::size_t q = 0; q < saved_.size(); ++q) {
            const double e = err[q];
            // A non-positive e gives e(2r - 1), a uniform spread of up to |e| either way when r
            // lies in [0, 1]; e = 0 keeps the input fixed. A positive e scales a Gaussian deviate.
            const double r = e <= 0 ? e * (2.0 * static_cast<double>(mc.Rnd()) - 1.0)
                                    : e * GaussDeviate(haveOne_, mc.Gauss, mc.Rnd);
            val[q] = saved_[q] + r;
        }
        // Element 0 is x, so x is perturbed too and the model is evaluated at the perturbed x.
        const double y = EvalModel(state_, val[0]);
        if (!std::isfinite(y))
            state_.ErrFlag = kErrFail;
        return y;
    }

    // x and the parameters as entered, which PropagateErrors writes back into ParVal.
    const std::vector<double>& Saved() const { return saved_; }

private:
    RunState& state_;
    std::vector<double> saved_;
    // Persists across draws and is handed to GaussDeviate on every call.
    bool haveOne_ = false;
};

struct BinRange {
    double Lo = 0;
    double W = 0;
};

// Without a linear spread, the range of y0 and 200 samples spread over the
// 60 bins; a width of 0 means the model does not depend on its inputs.
BinRange PreRunRange(RunState& state, Sampler& sampler, double y0)
{
    // The range starts at y0, so y0 always lies inside it.
    double lo = y0;
    double hi = y0;
    // A failed draw stops the pre-run, and the range comes from the samples drawn before it.
    for (long i = 0; i < kMcPreRun && state.ErrFlag == kErrOk; ++i) {
        const double y = sampler.Draw();
        if (state.ErrFlag != kErrOk)
            break;
        lo = std::min(lo, y);
        hi = std::max(hi, y);
    }
    return {lo, (hi - lo) / kMcBins};
}

void MonteCarlo(RunState& state, Sampler& sampler, PropagationReport& report, const BinRange& range)
{
    PropagationState& mc = state.Prop;
    RunningSpread spread;
    report.DrawMonteCarloTitle();
    // McN counts every finite sample, including those not counted in a bin.
    mc.McN = 0;
    while (mc.McN < kMcSamples && state.ErrFlag == kErrOk) {
        const double y = sampler.Draw();
        if (state.ErrFlag != kErrOk)
            break;
        const int b = McBinIndex(y, range.Lo, range.W);
        if (b >= 2)
            mc.McCount[static_cast<std::size_t>(b)] += 1;
        ++mc.McN;
        spread.Add(y);
        // The report refreshes the running mean and spread every kMcRefreshEvery samples, not on
        // each sample.
        if (mc.McN % kMcRefreshEvery == 0)
            report.DrawRunning(spread.Mean(), spread.Spread(), mc.McN);
    }
}

void Fail(RunState& state, ShellServices& services, const std::string& text)
{
    services.Box.PlainMsg(text, "");
    // The failure has been shown, so ErrFlag goes back to kErrOk before the output window closes.
    state.ErrFlag = kErrOk;
    services.Out.FrmOut_Exit();
}

}  // namespace

void PropagateErrors(RunState& state, ShellServices& services, const MainWindow& main)
{
    const OutputHold hold(services.Out);
    PropagationState& mc = state.Prop;
    ParSet& par = state.Par;
    // A fresh clock seed gives each propagation a different sample sequence.
    mc.Rnd.ReseedFromClock();
    state.ErrFlag = kErrOk;
    const int nPar = par.NPar;
    services.Out.OutShow(&main, PropagationRows(nPar), PropagationCols(par.ParNameMaxLen),
                         {"&Continua", "&Stampa", "Co&pia", "Salva &File"}, "TORVAN: Propagazione Errori", "");
    PropagationReport report(state.Grid, services.Out.Surface(), par.ParNames, nPar, par.ParNameMaxLen);
    report.DrawInputs(state.Mod.FunText, par.ParVal, par.ParErr);

    const double y0 = EvalModel(state, par.ParVal[0]);
    const bool y0Ok = state.ErrFlag == kErrOk && std::isfinite(y0);
    const std::vector<double> deriv = PartialDerivatives(state);
    // An empty derivative vector counts as a failure, just like a failed or non-finite y0.
    if (!y0Ok || deriv.empty()) {
        Fail(state, services, "Errori nel Calcolo delle Derivate Parziali");
        return;
    }
    const LinearErrors lin = CombineLinearErrors(deriv, par.ParErr);
    report.DrawLinear(y0, lin.MaxErr, lin.SLin);

    // The saved copy holds x and the NPar parameters, elements 0..nPar.
    Sampler sampler(state, std::vector<double>(par.ParVal.begin(), par.ParVal.begin() + nPar + 1));
    mc.McNBin = kMcBins;
    mc.McX.assign(kMcBins + 1, 0.0);
    mc.McCount.assign(kMcBins + 1, 0.0);
    mc.McN = 0;
    // With a linear spread, the bins are a tenth of SLin wide and start three SLin below y0. For
    // example, y0 = 10 and SLin = 0.5 give Lo = 8.5 and W = 0.05. Without a linear spread, the
    // range comes from a pre-run of samples.
    const BinRange range = lin.SLin != 0 ? BinRange{y0 - 3 * lin.SLin, lin.SLin / 10} : PreRunRange(state, sampler, y0);
    // A zero width is flagged only when no earlier failure is pending. Otherwise, a non-finite
    // range marks a failure.
    if (state.ErrFlag == kErrOk && range.W == 0)
        state.ErrFlag = kErrZeroBinWidth;
    else if (!std::isfinite(range.Lo) || !std::isfinite(range.W))
        state.ErrFlag = kErrFail;
    // Bin edges are written even after a failure. With Lo = 8.5 and W = 0.05, McX[1] is 8.5 and
    // McX[3] is 8.6.
    for (int b = 1; b <= kMcBins; ++b)
        mc.McX[static_cast<std::size_t>(b)] = range.Lo + (b - 1) * range.W;
    if (state.ErrFlag == kErrOk)
        MonteCarlo(state, sampler, report, range);

    // The draws left perturbed values in ParVal, and this restores the entered ones before any
    // failure message.
    std::copy(sampler.Saved().begin(), sampler.Saved().end(), par.ParVal.begin());
    mc.XStep = range.W;
    mc.McWidth = range.W;
    mc.McFunText = state.Mod.FunText;
    // A zero width means every sample equalled y0, so the model did not respond to its inputs.
    if (state.ErrFlag == kErrZeroBinWidth) {
        Fail(state, services, "Errori nella Simulazione di Monte Carlo\nla funzione NON dipende dalle variabili");
    } else if (state.ErrFlag != kErrOk) {
        Fail(state, services, "Errori nella Simulazione di Monte Carlo");
    }
}
