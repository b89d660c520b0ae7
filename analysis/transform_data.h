#pragma once
// "&Trasformazione Dati": new columns x, y, (dx,) dy and new legends for the
// current data set, each column given by the name of a current column or by
// a formula in x, y, (dx,) dy. Every formula sees the points as they were
// before the transformation.
//
// The transformation is all or nothing: a formula that does not compile, or
// one that cannot be computed at some point (a logarithm of a negative y, a
// division by zero), leaves the data set as it was, and the message of the
// latter says how many points failed and which was the first. Whichever way
// it ends, the current model's compiled formula and its parameter names are
// put back.
#include <string>

class MainWindow;
class MessageBox;
struct DataSet;
struct InpDesc;
struct RunState;
struct ShellServices;

// The form: two legend rows and one formula row per column.
void FillTransformForm(InpDesc& inp, const DataSet& data, const std::string& datFile);

// Shows the form; "&Esegui" runs TransformData.
void MenDatTra_Click(RunState& state, ShellServices& services, MainWindow& main);

// The continuation of an accepted form: the row texts are in state.Inp.
// Returns whether the data set was changed.
bool TransformData(RunState& state, MessageBox& box);
