#pragma once
struct RunState;
struct ShellServices;
class Torvan;

// Connects the commands of the Dati menu that work on data files.
void ConnectDataMenu(Torvan& main, RunState& state, ShellServices& services);
