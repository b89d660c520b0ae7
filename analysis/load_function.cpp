/*
 * Records the load dialog's choice and appends that buffer function to the catalogue as a user
 * entry. When that entry displaces another, the model's SelG is moved to follow its own entry.
 */
#include "analysis/load_function.h"

#include "analysis/undefine_model.h"
#include "state/run_state.h"

void ChooseLoadFunction(FunBuffer& fil, int row)
{
    const int sel = row + 1;
    fil.LoaSel = sel >= 1 && sel <= fil.FilNFun ? sel : 0;
}

bool AddLoadedFunction(RunState& state, MenuState& menus)
{
    const FunBuffer& fil = state.Fil;
    if (fil.LoaSel < 1 || fil.LoaSel > fil.FilNFun)
        return false;
    const auto k = static_cast<std::size_t>(fil.LoaSel);
    FunCatalog& cat = state.Cat;
    // SelG is shifted only when AppendUserEntry returns true. A SelG just past the built-in forms
    // then falls to NCatGBuiltin, and its model is undefined.
    if (!AppendUserEntry(cat, fil.FilDes[k], fil.FilPar[k], fil.FilDef[k]))
        return true;
    Model& mod = state.Mod;
    if (mod.SelG > cat.NCatGBuiltin) {
        --mod.SelG;
        if (mod.SelG == cat.NCatGBuiltin)
            UndefineModel(state, menus);
    }
    return true;
}
