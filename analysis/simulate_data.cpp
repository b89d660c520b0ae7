/*
 * Builds the simulation form, reads and corrects its values, then computes evenly spaced points
 * from the current model with gaussian noise and fits them from perturbed start values. Before
 * snapshots everything the command replaces, so either way of giving up (a point the model cannot
 * compute, or "&Rinuncia" at the corrections box) restores it. The points are computed before the
 * corrections are shown, so a failing model is reported first and no box appears. After the fit,
 * the true free-parameter values are written back into ParVal.
 */
#include "analysis/simulate_data.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analysis/dat_format.h"
#include "analysis/eval_model.h"
#include "analysis/failed_points.h"
#include "analysis/fit_driver.h"
#include "shell/inp_number.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/number_picture.h"
#include "shell/shell_services.h"
#include "shell/show_input_form.h"
#include "shell/trim_blanks.h"
#include "state/cell_grid.h"
#include "state/fig_text.h"
#include "state/inp_desc.h"
#include "state/run_state.h"

namespace {

// The name the simulated data set gets as DatFile.
constexpr const char* kSimFile = "SIMULA.DAT";
constexpr int kSimCols = 50;

double ReadValue(const InpDesc& inp, int row)
{
    // Rows are indexed from 1 in the order the form rows were added; text that is not a number
    // reads as 0, which the corrections then deal with.
    return InpNumber(inp.Rows[static_cast<std::size_t>(row)].InpVal).value_or(0.0);
}

// A mode is 0 (percentage) or any other integer (absolute); a value beyond
// the integers keeps its meaning as "not 0".
int ReadMode(double value)
{
    // For example, 0.4 rounds to 0 (percentage), while 1e10 clamps to 32767 and stays absolute.
    return static_cast<int>(std::nearbyint(std::clamp(value, -32768.0, 32767.0)));
}

std::string Integer(double v)
{
    return FmtNumShort(v);
}

// Everything that a simulation replaces, so that giving up puts it back.
struct Before {
    // Whole copies are kept because the simulation resizes the data arrays and the model curve and
    // overwrites Sim, the step and the random source.
    explicit Before(const RunState& state)
        : Data(state.Data), Curve(state.Curve), DatFile(state.DatFile), DatOk(state.DatOk), FitPar(state.Par.FitPar),
          Sim(state.Sim), XStep(state.Prop.XStep), Rnd(state.Prop.Rnd)
    {
    }
    void Restore(RunState& state) const
    {
        state.Data = Data;
        state.Curve = Curve;
        state.DatFile = DatFile;
        state.DatOk = DatOk;
        state.Par.FitPar = FitPar;
        state.Sim = Sim;
        state.Prop.XStep = XStep;
        state.Prop.Rnd = Rnd;
    }
    DataSet Data;
    ModelCurve Curve;
    std::string DatFile;
    bool DatOk;
    std::vector<double> FitPar;
    SimulationInputs Sim;
    double XStep;
    UniformSource Rnd;
};

// The simulated points; returns the number of points at which the model
// could not be computed, first the first of them.
int SimulatePoints(RunState& state, int& first)
{
    SimulationInputs& sim = state.Sim;
    DataSet& data = state.Data;
    PropagationState& rnd = state.Prop;
    const int n = sim.SimNPts;
    // With x from 0 to 10 and 11 points the step is 1, and x runs 0, 1, ..., 10.
    rnd.XStep = (sim.SimXMax - sim.SimXMin) / (n - 1);
    data.DatLegX = "x";
    data.DatLegY = "y";
    data.NDat = n;
    ResizeDataArrays(data, n);
    data.DatHasDx = sim.SimDx > 0;
    ResizeModelCurve(state.Curve, n);
    bool haveOne = false;
    int failed = 0;
    first = 0;
    for (int i = 1; i <= n; ++i) {
        const auto k = static_cast<std::size_t>(i);
        double x = sim.SimXMin + (i - 1) * rnd.XStep;
        double y = EvalModel(state, x);
        // A failed point is counted and ErrFlag cleared, so the next point is still tried; first
        // keeps the 1-based index of the first failure.
        if (state.ErrFlag != kErrOk || !std::isfinite(y)) {
            if (failed++ == 0)
                first = i;
            state.ErrFlag = kErrOk;
        }
        // A percentage uncertainty scales with |y|: y = 50 and SimDy = 2 give dy = 1; y = 0 would
        // give 0, which is replaced by 0.001 so no point has zero uncertainty.
        double dy = sim.SimDyMode == 0 ? std::fabs(y) * sim.SimDy / 100 : sim.SimDy;
        if (dy == 0)
            dy = 0.001;
        // haveOne and rnd.Gauss carry GaussDeviate's state from one call to the next, across the y
        // and x deviates.
        y += GaussDeviate(haveOne, rnd.Gauss, rnd.Rnd) * dy;
        if (data.DatHasDx) {
            // y was computed at the unperturbed x; only then is x moved by its own noise.
            const double dx = sim.SimDxMode == 0 ? std::fabs(x) * sim.SimDx / 100 : sim.SimDx;
            x += GaussDeviate(haveOne, rnd.Gauss, rnd.Rnd) * dx;
            data.DatDx[k] = dx;
        }
        data.DatX[k] = x;
        data.DatY[k] = y;
        data.DatDy[k] = dy;
    }
    return failed;
}

bool ConfirmCorrections(const std::string& corrections, MessageBox& box, const MainWindow& main)
{
    // No corrections means no box, and the simulation goes on.
    if (corrections.empty())
        return true;
    MsgCall call;
    call.Caller = &main;
    call.Title = "Torvan: Simulazione Dati";
    call.Msg = "Immissione Dati NON Ragionevole! Segue Elenco e Correzione Proposta.\r" + corrections;
    call.IconNumber = kIconExclamation;
    call.CmdCap = {"&Rinuncia", "&Continua"};
    call.kOriCen = 0;
    call.kVerCen = 0;
    // Closing the box gives up, like "&Rinuncia".
    call.CloseAnswer = 1;
    // Only the second button, "&Continua", goes on.
    return box.GetMsg(call) == 2;
}

}  // namespace

void FillSimulationForm(InpDesc& inp, const SimulationInputs& sim, const std::string& funText)
{
    NewInpDesc(inp, InpPurposeCode::SimulateData, "TORVAN: Simulazione Dati", 13, kSimCols);
    // Before any simulation (SimDefaults) the form shows fixed first values instead of the stored
    // ones.
    const auto text = [&](double v, const char* first) { return sim.SimDefaults ? std::string(first) : FmtNumShort(v); };
    const struct {
        const char* Label;
        int Row;
        std::string Value;
    } rows[] = {
        {"x Minimo                  ", 4, text(sim.SimXMin, "0")},
        {"x Massimo                 ", 5, text(sim.SimXMax, "10")},
        {"Numero Punti              ", 6, text(sim.SimNPts, "11")},
        {"Incertezza di y           ", 8, text(sim.SimDy, "1")},
        {"Inc. y (0=Perc., <>0=Ass.)", 9, text(sim.SimDyMode, "0")},
        {"Incertezza di x           ", 11, text(sim.SimDx, "0")},
        {"Inc. x (0=Perc., <>0=Ass.)", 12, text(sim.SimDxMode, "0")},
    };
    // The seven rows are added in the order ReadSimulationInputs reads them as rows 1 to 7,
    // whatever screen line they stand on.
    for (const auto& r : rows)
        AddInpRow(inp, {r.Label, {r.Row, 3, 26}, r.Value, {r.Row, 32, -18}, "#Number"});
    inp.Frames = {{3, 1, 13, kSimCols, kFrameShadow}, {3, 30, 13, kSimCols, kFrameShadow}, {1, 1, 13, kSimCols, kFrameShadow}};
    inp.Titles = {{"Funzione", 1, 25, kTitleCentred}, {funText, 2, 25, kTitleCentred}};
}

void MenDatSim_Click(RunState& state, ShellServices& services, MainWindow& main)
{
    // The function text is trimmed before it becomes the form's second title.
    state.Mod.FunText = TrimBlanks(state.Mod.FunText);
    FillSimulationForm(state.Inp, state.Sim, state.Mod.FunText);
    ShowInputForm(state, services, main);
}

std::string ReadSimulationInputs(SimulationInputs& sim, const InpDesc& inp, int nFree)
{
    std::string corrections;
    const auto line = [&](const std::string& text) { corrections += text + "\r"; };
    sim.SimXMin = ReadValue(inp, 1);
    sim.SimXMax = ReadValue(inp, 2);
    // The count is checked as a number first, so that no value is too large
    // to become one.
    const double points = std::nearbyint(std::fabs(ReadValue(inp, 3)));
    sim.SimNPts = static_cast<int>(std::min(points, static_cast<double>(kMaxDatPoints)));
    sim.SimDy = std::fabs(ReadValue(inp, 4));
    sim.SimDyMode = ReadMode(ReadValue(inp, 5));
    sim.SimDx = std::fabs(ReadValue(inp, 6));
    sim.SimDxMode = ReadMode(ReadValue(inp, 7));

    // The point count must exceed the free parameters: with nFree = 3, an entry of 2 becomes 4. A
    // count above the maximum was already clamped above; the next branch only reports it, and is
    // skipped when this correction applies.
    if (sim.SimNPts <= nFree) {
        line("*** Numero di Punti (" + Integer(points) + ") Non Maggiore del Numero di Parametri (" +
             std::to_string(nFree) + ")");
        line("___ Posto Numero di Punti = Numero di Parametri +1");
        sim.SimNPts = nFree + 1;
    } else if (points > kMaxDatPoints) {
        line("*** Numero di Punti (" + Integer(points) + ") Maggiore del Massimo (" + std::to_string(kMaxDatPoints) +
             ")");
        line("___ Posto Numero di Punti = " + std::to_string(kMaxDatPoints));
    }
    // The swap comes first, so equal ends are the only case left for the next check: 5 and 5
    // become 5 and 6.
    if (sim.SimXMin > sim.SimXMax) {
        std::swap(sim.SimXMin, sim.SimXMax);
        line("*** Xmin > Xmax: Scambiati Xmin e Xmax");
    }
    if (sim.SimXMax == sim.SimXMin) {
        sim.SimXMax = sim.SimXMin + 1;
        line("*** Xmin = Xmax: Posto Xmax = Xmin +1");
    }
    if (sim.SimDy == 0) {
        sim.SimDy = 1;
        line("*** Incertezza di y = 0: Posto Incertezza di y = 1");
    }
    return corrections;
}

void SimulateData(RunState& state, ShellServices& services, MainWindow& main)
{
    // Taken before the form's values are read into Sim, so giving up also restores the previous
    // simulation inputs.
    const Before before(state);
    ParSet& par = state.Par;
    const std::string corrections = ReadSimulationInputs(state.Sim, state.Inp, par.NFree);
    int first = 0;
    const int failed = SimulatePoints(state, first);
    if (failed > 0) {
        before.Restore(state);
        services.Box.PlainMsg(FailedPointsText("Simulazione", failed, first), "");
        return;
    }
    // The true values of the free parameters, and the perturbed start values
    // of the fit.
    std::vector<double> truth(static_cast<std::size_t>(par.NFree) + 1);
    for (int k = 1; k <= par.NFree; ++k) {
        const auto i = static_cast<std::size_t>(k);
        // truth is 1-based like ParMap, which gives the parameter index of free parameter k.
        truth[i] = par.ParVal[static_cast<std::size_t>(par.ParMap[i])];
        // Only the fit's start values are perturbed; for draws between 0 and 1, the factor lies
        // between 0.8 and 1.2.
        par.FitPar[i] *= 0.8 + 0.4 * static_cast<double>(state.Prop.Rnd());
    }
    // These are set before the confirmation; giving up undoes them through Restore.
    state.DatOk = true;
    state.DatFile = kSimFile;
    state.Sim.SimDefaults = false;
    if (!ConfirmCorrections(corrections, services.Box, main)) {
        before.Restore(state);
        return;
    }
    main.Msg();
    FitDriver(state, services.Box, services.Out, &main);
    // ParVal gets back the true values collected before the fit.
    for (int k = 1; k <= par.NFree; ++k)
        par.ParVal[static_cast<std::size_t>(par.ParMap[static_cast<std::size_t>(k)])] = truth[static_cast<std::size_t>(k)];
}
