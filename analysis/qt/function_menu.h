#pragma once
struct RunState;
struct ShellServices;
class Loa_Fun;
class Sel_Fun;
class Torvan;

// Connects the commands of the Funzioni menu: the model choice, reading a
// function file and its recent entries, and loading a function of the file.
void ConnectFunctionMenu(Torvan& main, RunState& state, ShellServices& services, Sel_Fun& selFun,
                         Loa_Fun& loaFun);
