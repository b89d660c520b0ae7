#pragma once
// The two commands that ask for parameters: "&Parametri Iniziali" (start
// values and free flags before a fit) and "&Propagazione Errori" (values
// and errors before an error propagation).
struct RunState;
struct ShellServices;
class MainWindow;

// Fills the parameter form in the mode of ParPropMode and shows it over the
// main window; returns once the form is closed (after "&Esegui" the
// parameters are set and the menus refreshed).
void ShowParamInput(RunState& state, ShellServices& services, MainWindow& main);

// "&Parametri Iniziali" of the "&Adattamento" menu.
void MenAdaPar_Click(RunState& state, ShellServices& services, MainWindow& main);

// "&Propagazione Errori" of the "&Servizi" menu.
// Does nothing without a model. ErrFlag is 0 when it ends.
void MenSerPro_Click(RunState& state, ShellServices& services, MainWindow& main);
