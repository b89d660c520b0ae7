#pragma once
// Shows the input form that the run state's descriptor (RunState::Inp)
// describes and, when the user accepts it, runs the continuation that the
// descriptor names, after the form's modal loop has returned.
//
// ErrFlag is -1 from the moment the form opens, so whatever the user leaves
// it with other than "&Esegui" (the frame, Escape, "&Rinuncia") reads as a
// cancellation; "&Esegui" sets it to 0 before the continuation runs. When a
// formula row was compiled, the current model's compiled formula is put back
// before control returns, whichever way the form was left.
struct RunState;
struct ShellServices;
class MainWindow;

void ShowInputForm(RunState& state, ShellServices& services, MainWindow& caller);
