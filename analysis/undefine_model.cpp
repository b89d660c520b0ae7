/*
 * Clears the model choice and the parameter flags, then disables seven menu commands that need a
 * model or its parameters.
 */
#include "analysis/undefine_model.h"

#include "state/run_state.h"

void UndefineModel(RunState& state, MenuState& menus)
{
    state.Mod.FunDefined = false;
    state.Mod.SelG = 0;
    state.Mod.SelF = 0;
    state.Par.ParFree = false;
    state.Par.ParGiven = false;
    using enum MenuItem;
    for (MenuItem item : {MenSerPro, MenAda, MenAdaPar, MenAdaAda, MenGraFun, MenGraDif, MenDatSim})
        menus[item].Enabled = false;
}
