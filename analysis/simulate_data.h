#pragma once
// "&Simulazione Dati": a data set computed from the current model at evenly
// spaced x, with gaussian noise on y (and on x when x uncertainties are
// asked for), then fitted from randomly perturbed start values, so that the
// user sees how well the fit recovers the true parameters.
//
// Unreasonable inputs are corrected and listed; "&Rinuncia" at that list
// leaves everything as it was before the command. A model that cannot be
// computed at some point changes nothing and says where. The true values of
// the free parameters come back into ParVal after the fit, so ParVal holds
// the truth while the report and ParErr show the fit.
#include <string>

class MainWindow;
struct InpDesc;
struct RunState;
struct ShellServices;
struct SimulationInputs;

void FillSimulationForm(InpDesc& inp, const SimulationInputs& sim, const std::string& funText);

// Shows the form; "&Esegui" runs SimulateData.
void MenDatSim_Click(RunState& state, ShellServices& services, MainWindow& main);

// Reads the form's values into sim, corrects the unreasonable ones and
// returns the list of corrections (lines ending in CR), empty when none.
std::string ReadSimulationInputs(SimulationInputs& sim, const InpDesc& inp, int nFree);

// The continuation of an accepted form.
void SimulateData(RunState& state, ShellServices& services, MainWindow& main);
