/*
 * Builds the parameter form from the current model and parameters, and turns the accepted form
 * back into parameter values. FillParamInput adds one value row per quantity and then one error
 * row per quantity, in the same order. AcceptParamInput depends on that order: with h rows in each
 * half, row k holds the value and row h + k the error of the same quantity. ParamHalfWidth fixes
 * the width W of each half, so the model's text fits on a title row above the two halves.
 */
#include "analysis/param_input.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "formula/data_number.h"
#include "shell/inp_number.h"
#include "shell/number_picture.h"
#include "shell/trim_blanks.h"
#include "state/cell_grid.h"

namespace {

// Floor of the half width, so a short model text still gives a form wide enough for its titles.
constexpr int kMinHalfWidth = 22;
// Each name in ParNames takes this many characters.
constexpr std::size_t kNameSlot = 5;
// The first quantity is on screen row 7 in both modes.
constexpr int kFirstQuantityRow = 7;
constexpr char kDelta = static_cast<char>(235);
constexpr char kSigma = static_cast<char>(229);

// Parameter q (0 is x) stands in slot q + 2 of ParNames, after y and x.
std::string QuantityName(const ParSet& par, int q)
{
    // Slot q + 1 counting from 0, so q = 1 reads characters 10 to 14; a q past the end of the
    // string gives "".
    const std::size_t start = (static_cast<std::size_t>(q) + 1) * kNameSlot;
    if (start >= par.ParNames.size())
        return std::string();
    const std::string slot = par.ParNames.substr(start, kNameSlot);
    // Only leading blanks go. An all-blank slot finds npos, which min turns into the slot size, so
    // the result is "".
    return slot.substr(std::min(slot.find_first_not_of(' '), slot.size()));
}

// An index outside the vector reads as 0, so a ParVal or ParErr shorter than NPar + 1 still fills
// the form.
double At(const std::vector<double>& values, int q)
{
    return q >= 0 && q < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(q)] : 0.0;
}

void AddTitles(InpDesc& inp, const std::string& funText, int w, bool propMode)
{
    // Centre columns of the two halves; for w = 22 these are 11 and 33.
    const int left = w / 2;
    const int right = 3 * w / 2;
    inp.Titles = {
        {"Funzione", 1, w, kTitleCentred},
        {funText, 2, w, kTitleCentred},
        {propMode ? "Valore " : "Valore", 4, left, kTitleCentred},
        {propMode ? "Parametro" : " Iniziale ", 5, left, kTitleCentred},
        {propMode ? " Errore " : "  Variazione  ", 4, right, kTitleCentred},
        {propMode ? std::string(1, kSigma) + ">0, Err.Max.<0 " : "0 Cost. 1 Var.", 5, right, kTitleCentred},
    };
}

double ReadValue(const InpDesc& inp, int row)
{
    // The form let only numbers through, so every row reads.
    return InpNumber(inp.Rows[static_cast<std::size_t>(row)].InpVal).value_or(0.0);
}

}  // namespace

int ParamHalfWidth(const std::string& funText)
{
    // Example: a 53-character text gives 27.5, which rounds to 28 and stays 28; 51 characters give
    // 25.5, which rounds to 26 and stays 26; 60 characters give 31, which is raised to 32.
    const double half = static_cast<double>(TrimBlanks(funText).size()) / 2 + 1;
    int m = static_cast<int>(RoundHalfEven(half));
    if (m < kMinHalfWidth)
        m = kMinHalfWidth;
    return 2 * ((m + 1) / 2);
}

void FillParamInput(InpDesc& inp, Model& mod, const ParSet& par, bool propMode)
{
    mod.FunText = TrimBlanks(mod.FunText);
    const int w = ParamHalfWidth(mod.FunText);
    // In propagation mode x (q = 0) gets rows of its own.
    const int first = propMode ? 0 : 1;
    NewInpDesc(inp, InpPurposeCode::AcceptParams, propMode ? "TORVAN: Propagazione Errori" : "TORVAN: Parametri Iniziali",
               par.NPar + (propMode ? 8 : 7), 2 * w);
    // One frame around the whole form and one title box over each half, rows 3 to 6.
    inp.Frames = {{1, 1, inp.InpRows, 2 * w, kFrameShadow},
                  {3, 1, 6, w, kFrameShadow},
                  {3, w, 6, 2 * w, kFrameShadow}};
    AddTitles(inp, mod.FunText, w, propMode);

    const int m = par.ParNameMaxLen;
    // The label starts at column 2 with width m + 2, and the field starts at m + 4. A length of w
    // - m - 3 ends the field at column w, or at 2w in the right half.
    const int fieldWidth = -(w - m - 3);
    // Error rows are held back until all value rows are in, which gives the values-then-errors
    // order that AcceptParamInput reads.
    std::vector<InpRowDesc> errors;
    for (int q = first; q <= par.NPar; ++q) {
        const int row = kFirstQuantityRow + q - first;
        const std::string name = q == 0 ? std::string("x") : QuantityName(par, q);
        AddInpRow(inp, {name, {row, 2, m + 2}, FmtNumShort(At(par.ParVal, q)), {row, m + 4, fieldWidth}, "#Number"});
        // The label is the name prefixed by character 235, which code page 437 draws as delta.
        errors.push_back({kDelta + name, {row, w + 2, m + 2}, FmtNumShort(At(par.ParErr, q)),
                          {row, w + m + 4, fieldWidth}, "#Number"});
    }
    for (InpRowDesc& row : errors)
        AddInpRow(inp, std::move(row));
}

void AcceptParamInput(ParSet& par, const InpDesc& inp, bool propMode)
{
    const int h = inp.InpNRow() / 2;
    // In propagation mode rows 1..h land on elements 0..h-1, so x is element 0. In fit mode they
    // land on 1..h and element 0 stays 0. With NPar = 3, both modes give four elements.
    const int o = propMode ? -1 : 0;
    const auto size = static_cast<std::size_t>(o + h) + 1;
    par.ParVal.assign(size, 0.0);
    par.ParErr.assign(size, 0.0);
    for (int k = 1; k <= h; ++k) {
        par.ParVal[static_cast<std::size_t>(o + k)] = ReadValue(inp, k);
        par.ParErr[static_cast<std::size_t>(o + k)] = ReadValue(inp, h + k);
    }

    // Index 0 of FitStep, FitPar and ParMap stays unused; the free parameters use 1..NFree.
    const auto fitSize = static_cast<std::size_t>(par.NPar) + 2;
    par.FitStep.assign(fitSize, 0.0);
    par.FitPar.assign(fitSize, 0.0);
    par.ParMap.assign(fitSize, 0);
    int f = 0;
    int c = 0;
    for (int p = 1; p <= par.NPar; ++p) {
        const double value = At(par.ParVal, p);
        if (At(par.ParErr, p) != 0) {
            ++f;
            // The step is 1% of the start value (250 gives 2.5), or 0.01 when the start value is
            // 0.
            par.FitStep[static_cast<std::size_t>(f)] = value == 0 ? 0.01 : std::abs(value) / 100;
            par.FitPar[static_cast<std::size_t>(f)] = value;
            par.ParMap[static_cast<std::size_t>(f)] = p;
        } else {
            // Constant parameters fill ParMap from NPar downward. With NPar = 3 and flags free,
            // constant, free, ParMap[1..3] is 1, 3, 2.
            par.ParMap[static_cast<std::size_t>(par.NPar - c)] = p;
            ++c;
        }
    }
    par.NFree = f;
    par.ParGiven = true;
    // In propagation mode a non-zero right value is an error, not a free flag, so NFree is counted
    // but no fit is enabled.
    par.ParFree = f >= 1 && !propMode;
}
