/*
 * Runs the fit as one or two passes of MinSumSq over FitResiduals, both sharing one MinSumSqStore
 * sized for NDat points and NFree parameters. Each pass copies the free values and accuracies out
 * of the 1-based FitPar and FitStep and runs with its own FitPanel. It writes the point reached
 * back, and writes the errors only when it completed. A second pass, for data with x
 * uncertainties, follows only a completed first one, and only the last pass shows a verdict.
 */
#include "analysis/fit_driver.h"

#include <string>
#include <vector>

#include "analysis/effective_uncertainties.h"
#include "analysis/fit_panel.h"
#include "analysis/fit_residuals.h"
#include "analysis/min_sum_sq.h"
#include "shell/message_box.h"
#include "shell/output_window.h"
#include "state/err_flag.h"
#include "state/run_state.h"

namespace {

constexpr int kMaxFun = 1000;
constexpr double kXStep = 0.5;
const std::string kErrorTitle = "ERRORE !";

// The index as the standard number-to-text conversion writes it: a leading
// blank for a number that is not negative.
std::string Numbered(int i)
{
    return " " + std::to_string(i);
}

std::string AbandonMessage(const MinSumSqResult& r)
{
    // Converged and EvaluationLimit give no text; FitPass asks for a message only for a pass that
    // did not complete.
    switch (r.Outcome) {
    case FitOutcome::StepTooSmall:
        return "E(" + Numbered(r.BadParameter) + ") ECCESSIVAMENTE PICCOLO!   <*> per Continuare";
    case FitOutcome::DependentParameters:
        return "E(" + Numbered(r.BadParameter) + ") DIPENDENTE dai Precedenti: Parametri NON Separabili!   <*> per Continuare";
    case FitOutcome::ModelFailure:
        return "Adattamento INTERROTTO: Funzione NON Calcolabile! Parametri del Miglior Punto Trovato.  <*> per "
               "Continuare";
    case FitOutcome::Converged:
    case FitOutcome::EvaluationLimit:
        break;
    }
    return "";
}

FitPanelContent PanelContent(const RunState& state)
{
    const ParSet& par = state.Par;
    // The braces fill FitPanelContent's fields in declaration order, so this order must follow it.
    return {state.Mod.FunText, par.ParNames, par.ParNameMaxLen, par.NPar,
            par.NFree, par.ParMap, par.ParVal, state.Data.NDat};
}

// One pass of the minimiser with the given y uncertainties, in the store
// of every pass; true when it completed.
bool FitPass(RunState& state, MessageBox& box, OutputWindow& out, const ProgramWindow* caller,
             const ModelEvaluator& model, const std::vector<double>& weights, bool lastPass, MinSumSqStore& store)
{
    ParSet& par = state.Par;
    const auto n = static_cast<std::size_t>(par.NFree);
    FitPanel panel(out, caller, state.Grid, PanelContent(state));
    panel.Open();
    std::vector<double> x(par.FitPar.begin() + 1, par.FitPar.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    std::vector<double> e(par.FitStep.begin() + 1, par.FitStep.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    FitResiduals residuals(state, model, weights);
    const MinSumSqResult result =
        MinSumSq(residuals, static_cast<std::size_t>(state.Data.NDat), x, e, kMaxFun, kXStep, panel, store);
    for (std::size_t i = 0; i < n; ++i) {
        par.FitPar[i + 1] = x[i];
        par.FitStep[i + 1] = e[i];
        // ParMap[i + 1] is the model parameter of free parameter i + 1; the point is written back
        // even when the pass failed, so ParVal keeps the best one found.
        par.ParVal[static_cast<std::size_t>(par.ParMap[i + 1])] = x[i];
    }
    if (result.Completed()) {
        for (std::size_t i = 0; i < n; ++i)
            par.ParErr[static_cast<std::size_t>(par.ParMap[i + 1])] = result.Err[i];
        panel.Results(result, par.ParVal, par.ParErr, lastPass);
    } else {
        panel.Finish();
    }
    // The evaluation limit ends a fit with its results; the panel's verdict
    // tells that it did not converge.
    state.ErrFlag = result.Completed() ? kErrOk : kErrFail;
    if (state.ErrFlag != kErrOk)
        box.PlainMsg(AbandonMessage(result), kErrorTitle);
    return state.ErrFlag == kErrOk;
}

}  // namespace

void FitDriver(RunState& state, MessageBox& box, OutputWindow& out, const ProgramWindow* caller,
               const ModelEvaluator& model)
{
    const OutputHold hold(out);
    state.ErrFlag = kErrOk;
    DataSet& data = state.Data;
    // One store serves both passes: its size depends only on the points and free parameters, which
    // the second pass keeps.
    MinSumSqStore store(static_cast<std::size_t>(data.NDat), static_cast<std::size_t>(state.Par.NFree));
    // Without x uncertainties the first pass is the last and shows the verdict.
    if (!FitPass(state, box, out, caller, model, data.DatDy, !data.DatHasDx, store) || !data.DatHasDx)
        return;
    // Computed at ParVal, which now holds the first pass's fitted values.
    EffectiveUncertainties effective = ComputeEffectiveUncertainties(state, model);
    if (!effective.Problem.empty()) {
        box.PlainMsg(effective.Problem, kErrorTitle);
        return;
    }
    data.DatDyEff = std::move(effective.DyEff);
    // This pass's outcome alone sets ErrFlag; nothing follows, so its result is not tested.
    FitPass(state, box, out, caller, model, data.DatDyEff, true, store);
}
