#pragma once
struct RunState;
struct ShellServices;
class Torvan;

// Connects "&Parametri Iniziali" and "&Propagazione Errori".
void ConnectParamMenu(Torvan& main, RunState& state, ShellServices& services);
