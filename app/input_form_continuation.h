#pragma once
// The continuations of the input form, one for each purpose a feature gives
// its form: the parameters of the fit or of the propagation, the
// transformation and the simulation of data.
class MainWindow;
struct RunState;
struct ShellServices;

void RunInputFormContinuation(RunState& state, ShellServices& services, MainWindow& caller);
