/*
 * Runs the choice of a composed model f[u], u = g(x), from the catalog. Opening saves the current
 * choice and preselects row 1 of each list, and each list click previews the pair. Cancelling
 * restores what opening saved. Accepting refuses a pair that shares a parameter name, then
 * rebuilds the parameter set. CancelModelChoice therefore needs OpenModelChoice to have run first.
 */
#include "analysis/model_choice.h"

#include <algorithm>

#include "analysis/composed_preview.h"
#include "formula/compile_definition.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "shell/trim_blanks.h"
#include "state/run_state.h"

namespace {

constexpr std::size_t kSlotWidth = 5;
constexpr const char* kParNamesHead = "    y    x";

std::vector<std::string> SlotNames(const std::string& packed)
{
    std::vector<std::string> names;
    // Cuts packed names into 5-character slots and trims them; a trailing part shorter than a slot
    // is dropped. For example, "    a   bc" gives a and bc.
    for (std::size_t at = 0; at + kSlotWidth <= packed.size(); at += kSlotWidth)
        names.push_back(TrimBlanks(packed.substr(at, kSlotWidth)));
    return names;
}

bool InRange(int index, const std::vector<std::string>& texts, int count)
{
    // The catalog vectors are 1-based, so index must also lie below their size.
    return index >= 1 && index <= count && index < static_cast<int>(texts.size());
}

}  // namespace

void OpenModelChoice(Model& mod)
{
    mod.SelFOld = mod.SelF;
    mod.SelGOld = mod.SelG;
    mod.SelG = 1;
    mod.SelF = 1;
    mod.FunTextOld = mod.FunText;
}

void ShowComposedPreview(const FunCatalog& cat, Model& mod, int gRow, int fRow)
{
    // List rows are 0-based. A row outside either catalog leaves the model as it was.
    const int selG = gRow + 1;
    const int selF = fRow + 1;
    if (!InRange(selG, cat.CatGText, cat.NCatG) || !InRange(selF, cat.CatFText, cat.NCatF)) return;
    mod.SelG = selG;
    mod.SelF = selF;
    mod.FunText = ComposedPreviewText(cat.CatGText[static_cast<std::size_t>(selG)],
                                      cat.CatFText[static_cast<std::size_t>(selF)], selG, selF);
}

void CancelModelChoice(Model& mod)
{
    mod.SelG = mod.SelGOld;
    mod.SelF = mod.SelFOld;
    mod.FunText = mod.FunTextOld;
}

std::string ModelNameClash(const FunCatalog& cat, int selG, int selF)
{
    if (!InRange(selG, cat.CatGNames, cat.NCatG) || !InRange(selF, cat.CatFNames, cat.NCatF)) return {};
    const auto inner = SlotNames(cat.CatGNames[static_cast<std::size_t>(selG)]);
    for (const std::string& name : SlotNames(cat.CatFNames[static_cast<std::size_t>(selF)]))
        if (std::find(inner.begin(), inner.end(), name) != inner.end()) return name;
    return {};
}

void AcceptComposedFunction(RunState& state, MenuState& menus)
{
    Model& mod = state.Mod;
    const FunCatalog& cat = state.Cat;
    ParSet& par = state.Par;
    mod.FunDefined = true;
    state.Sim.SimDefaults = true;
    menus[MenuItem::MenSerPro].Enabled = true;
    // The same pair again keeps the parameter values, errors and map, and SimDefaults ends false.
    if (mod.SelF == mod.SelFOld && mod.SelG == mod.SelGOld) {
        state.Sim.SimDefaults = false;
        return;
    }
    par.ParFree = false;
    const auto g = static_cast<std::size_t>(mod.SelG);
    // A g past the built-in forms gets its formula restored before its names are used.
    if (mod.SelG > cat.NCatGBuiltin)
        RestoreModelFormula(state.Cmp, true, cat.CatGNames[g], cat.CatGList[g], cat.CatGForm[g]);

    const std::string names = cat.CatGNames[g] + cat.CatFNames[static_cast<std::size_t>(mod.SelF)];
    // One parameter per slot: 10 characters of g names and 15 of f give NPar = 5.
    par.NPar = static_cast<int>(names.size() / kSlotWidth);
    par.ParNameMaxLen = 1;
    for (const std::string& name : SlotNames(names))
        par.ParNameMaxLen = std::max(par.ParNameMaxLen, static_cast<int>(name.size()));
    // The head fills the first two slots with y and x, ahead of the parameters.
    par.ParNames = kParNamesHead + names;
    const auto size = static_cast<std::size_t>(par.NPar) + 1;
    // Sized NPar + 1 for 1-based use, and zeroed.
    par.ParVal.assign(size, 0.0);
    par.ParErr.assign(size, 0.0);
    par.ParMap.assign(size, 0);
    par.ParGiven = false;
}

bool AcceptModelChoice(RunState& state, MessageBox& box, MainWindow& main, MenuState& menus)
{
    const std::string clash = ModelNameClash(state.Cat, state.Mod.SelG, state.Mod.SelF);
    if (!clash.empty()) {
        WarnContinue(box, &main, "TORVAN: Selezione Funzione",
                     "Il Parametro " + clash + " della Funzione g(x) e` anche un Parametro della Funzione f[u]!" +
                         '\r' + "Scegliere un'Altra Funzione f[u] o g(x).");
        // On a clash nothing is accepted, and the model keeps the previewed choice.
        return false;
    }
    AcceptComposedFunction(state, menus);
    main.Msg();
    return true;
}
