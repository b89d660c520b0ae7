#pragma once
// The error propagation that follows an accepted "&Propagazione Errori"
// input: the model value at x = ParVal[0] with the parameters ParVal[1..],
// its errors propagated linearly by numeric derivatives and by a Monte Carlo
// run of 10000 samples, reported in the output window, whose "Salva &File"
// then writes the density file.
//
// Each propagation reseeds the generator and clears the kept deviate.
// Without a spread of its own (all errors 0) the histogram's range comes
// from a pre-run of 200 samples. A model that cannot be computed closes the
// window with a message. The parameter values are those entered when it
// ends, and ErrFlag is 0; XStep and the histogram keep the bin width.
class MainWindow;
struct RunState;
struct ShellServices;

void PropagateErrors(RunState& state, ShellServices& services, const MainWindow& main);
