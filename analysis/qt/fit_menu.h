#pragma once
struct RunState;
struct ShellServices;
class Torvan;

// Connects "&Adattamento Funzione-Dati" of the Adattamento menu to the fit.
void ConnectFitMenu(Torvan& main, RunState& state, ShellServices& services);
