#pragma once
struct RunState;
struct ShellServices;
class Torvan;

// Connects the commands of the Grafici menu that show and save the standard
// figures and choose the graph file.
void ConnectGraphMenu(Torvan& main, RunState& state, ShellServices& services);
