/*
 * Transforms the current data set through a form with two legend rows and one row per column (x,
 * y, optional dx, dy). Each row either names a column, which is copied, or holds a formula in
 * those columns, which is compiled and computed at every point. All columns are first computed
 * into a table from the old values, so every formula sees the data before the transformation. A
 * compile error, or any point that cannot be computed, leaves the data set unchanged. Because
 * compiling replaces the shared compiled formula, the model's formula is restored after the form
 * and after each transformation.
 */
#include "analysis/transform_data.h"

#include <cmath>
#include <vector>

#include "analysis/failed_points.h"
#include "formula/compile_definition.h"
#include "formula/eval_formula.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/path_words.h"
#include "shell/show_input_form.h"
#include "shell/trim_blanks.h"
#include "state/cell_grid.h"
#include "state/inp_desc.h"
#include "state/restore_current_model.h"
#include "state/run_state.h"

namespace {

constexpr int kTransformCols = 45;
constexpr int kLabelWidth = 9;
// The row kind carries the same variable list that ComputeColumn compiles with when dx is present.
constexpr const char* kFunctionRow = "#Function@y@x,y,dx,dy@ @ @";

// The columns of the data set in form order, with their 2-character names.
struct DataColumn {
    const char* Slot;
    // A pointer to member, so one loop reads or writes any column.
    std::vector<double> DataSet::*Values;
};

std::vector<DataColumn> Columns(const DataSet& data)
{
    // The order here fixes both a column's form row (Rows[c + 3]) and its variable position in
    // CmpValues (v + 1).
    if (data.DatHasDx)
        return {{" x", &DataSet::DatX}, {" y", &DataSet::DatY}, {"dx", &DataSet::DatDx}, {"dy", &DataSet::DatDy}};
    return {{" x", &DataSet::DatX}, {" y", &DataSet::DatY}, {"dy", &DataSet::DatDy}};
}

double At(const std::vector<double>& v, int i)
{
    // An index beyond the array reads as 0.
    return i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : 0.0;
}

// The points at which a formula could not be computed.
struct Failures {
    std::vector<bool> Failed;
    int Count = 0;
    int First = 0;

    void Add(int i)
    {
        // A point failing in several columns is counted once, since Failed is shared by all
        // columns; First keeps the lowest index.
        if (Failed[static_cast<std::size_t>(i)])
            return;
        Failed[static_cast<std::size_t>(i)] = true;
        ++Count;
        if (First == 0 || i < First)
            First = i;
    }
};

// Column c of the new points 1..NDat from the text s: a column's name
// copies it, anything else is compiled and computed at every point. Returns
// false when the formula does not compile.
bool ComputeColumn(RunState& state, const std::string& text, std::vector<double>& out, Failures& failures)
{
    const DataSet& data = state.Data;
    const std::vector<DataColumn> columns = Columns(data);
    // A one-letter name is padded to match the 2-character slots: "x" becomes " x", while "dx" is
    // compared as it is.
    const std::string key = text.size() == 1 ? " " + text : text;
    for (const DataColumn& col : columns) {
        if (key == col.Slot) {
            for (int i = 1; i <= data.NDat; ++i)
                out[static_cast<std::size_t>(i)] = At(data.*col.Values, i);
            return true;
        }
    }
    int flag = 0;
    // The prefix names the columns as the formula's variables in the order of Columns, and the
    // row's text is compiled after it.
    CompileDefinition(state.Cmp, std::string(data.DatHasDx ? "y@x,y,dx,dy@ @ @" : "y@x,y,dy@ @ @") + text, flag);
    if (flag != 0)
        return false;
    SizeWork(state.Cmp);
    for (int i = 1; i <= data.NDat; ++i) {
        for (std::size_t v = 0; v < columns.size(); ++v)
            state.Cmp.CmpValues[v + 1] = At(data.*columns[v].Values, i);
        int evalFlag = 0;
        const double value = EvalFormula(state.Cmp, evalFlag, {});
        if (evalFlag != 0 || !std::isfinite(value))
            failures.Add(i);
        // A failed value is still stored; the whole table is dropped when any point failed.
        out[static_cast<std::size_t>(i)] = value;
    }
    return true;
}

bool Transform(RunState& state, MessageBox& box)
{
    DataSet& data = state.Data;
    const std::vector<DataColumn> columns = Columns(data);
    // A form that lacks a row per column was not filled for this data set.
    if (state.Inp.InpNRow() < static_cast<int>(columns.size()) + 2)
        return false;
    const auto rows = static_cast<std::size_t>(data.NDat) + 1;
    // Row 0 of each column is unused; points run 1..NDat, as in the data set.
    std::vector<std::vector<double>> table(columns.size(), std::vector<double>(rows));
    Failures failures{std::vector<bool>(rows)};
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Rows 1 and 2 are the legends, so column c is in Rows[c + 3].
        const std::string text = TrimBlanks(state.Inp.Rows[c + 3].InpVal);
        if (!ComputeColumn(state, text, table[c], failures)) {
            box.PlainMsg(std::string("Errore nella Definizione di ") + columns[c].Slot + "  <*> per Continuare", "");
            return false;
        }
    }
    // Nothing has been written yet, so a failure leaves the data set as it was.
    if (failures.Count > 0) {
        box.PlainMsg(FailedPointsText("Trasformazione", failures.Count, failures.First), "");
        return false;
    }
    data.DatLegX = state.Inp.Rows[1].InpVal;
    data.DatLegY = state.Inp.Rows[2].InpVal;
    // Only now are the computed columns written back, after every one succeeded.
    for (std::size_t c = 0; c < columns.size(); ++c) {
        std::vector<double>& target = data.*columns[c].Values;
        // A shorter array is grown to hold every point.
        if (target.size() < rows)
            target.resize(rows);
        for (std::size_t i = 1; i < rows; ++i)
            target[i] = table[c][i];
    }
    return true;
}

}  // namespace

void FillTransformForm(InpDesc& inp, const DataSet& data, const std::string& datFile)
{
    // dy is form row 6 with dx and 5 without; each row i stands on line i + 3, and the form runs
    // one line past the last row.
    const int nRow = data.DatHasDx ? 6 : 5;
    const int last = nRow + 4;
    NewInpDesc(inp, InpPurposeCode::TransformData, "TORVAN: Trasformazione Dati", last, kTransformCols);
    const int fieldWidth = kTransformCols - 3 - kLabelWidth;
    const auto row = [&](int i, const std::string& label, const std::string& value, const std::string& kind) {
        AddInpRow(inp, {label, {i + 3, 2, kLabelWidth}, value, {i + 3, 12, fieldWidth}, kind});
    };
    row(1, "Legenda x", data.DatLegX, "#String");
    row(2, "Legenda y", data.DatLegY, "#String");
    row(3, "        x", "x", kFunctionRow);
    row(4, "        y", "y", kFunctionRow);
    if (data.DatHasDx)
        row(5, "       dx", "dx", kFunctionRow);
    row(nRow, "       dy", "dy", kFunctionRow);
    inp.Frames = {{3, 1, last, kTransformCols, kFrameShadow},
                  {3, 11, last, kTransformCols, kFrameShadow},
                  {1, 1, last, kTransformCols, kFrameShadow}};
    inp.Titles = {{"File Dati", 1, 22, kTitleCentred}, {FileNameOnly(datFile), 2, 22, kTitleCentred}};
}

void MenDatTra_Click(RunState& state, ShellServices& services, MainWindow& main)
{
    const ParSet saved = state.Par;
    FillTransformForm(state.Inp, state.Data, state.DatFile);
    ShowInputForm(state, services, main);
    // The formula rows compiled while the form was open, so the model's own
    // formula and names come back whichever way the form was left.
    RestoreCurrentModel(state.Cmp, state.Mod, state.Cat);
    // Only the names, their maximum length and the count are put back from the copy taken before
    // the form.
    state.Par.ParNames = saved.ParNames;
    state.Par.ParNameMaxLen = saved.ParNameMaxLen;
    state.Par.NPar = saved.NPar;
}

bool TransformData(RunState& state, MessageBox& box)
{
    const bool done = Transform(state, box);
    // Restored whether or not the transformation succeeded, since a column may have been compiled
    // before a failure.
    RestoreCurrentModel(state.Cmp, state.Mod, state.Cat);
    return done;
}
