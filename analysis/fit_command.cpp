#include "analysis/fit_command.h"

#include <string>

#include "analysis/fit_driver.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "state/run_state.h"

namespace {

const std::string kContinue = "  <*> per Continuare";

// What is missing among model, data and free parameters; empty when nothing.
std::string MissingInput(const RunState& state)
{
    const bool model = state.Mod.FunDefined;
    const bool data = state.DatOk;
    if (!model && !data)
        return "Dati e Funzione NON definiti!";
    if (!data)
        return "Dati NON Definiti!";
    if (!model)
        return "Funzione NON Definita!";
    if (!state.Par.ParFree)
        return "Parametri NON Definiti!";
    return "";
}

// Why the data cannot be weighed for this fit; empty when they can. A
// residual is divided by its y uncertainty, and the chi-square per degree
// of freedom needs at least one degree of freedom.
std::string UnusableData(const RunState& state)
{
    const DataSet& data = state.Data;
    for (int i = 1; i <= data.NDat; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (k >= data.DatDy.size() || !(data.DatDy[k] > 0))
            return "Errore dy NON Positivo nel Punto " + std::to_string(i) + "!";
    }
    const int nFree = state.Par.NFree;
    if (data.NDat < nFree + 1)
        return "Punti Insufficienti: ne Servono Almeno " + std::to_string(nFree + 1) + " per " +
               std::to_string(nFree) + (nFree == 1 ? " Parametro Libero!" : " Parametri Liberi!");
    return "";
}

}  // namespace

void MenAdaAda_Click(RunState& state, MessageBox& box, OutputWindow& out, MainWindow& main)
{
    std::string refusal = MissingInput(state);
    if (refusal.empty())
        refusal = UnusableData(state);
    if (!refusal.empty()) {
        box.PlainMsg(refusal + kContinue, "ERRORE !");
        return;
    }
    FitDriver(state, box, out, &main);
}
