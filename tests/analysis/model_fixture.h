#pragma once
// Defining a model the way the model choice does: open, select the rows of g
// and f, accept.
#include "analysis/model_choice.h"
#include "shell/menu_state.h"
#include "state/run_state.h"

inline void ChooseModel(RunState& state, MenuState& menus, int selG, int selF)
{
    OpenModelChoice(state.Mod);
    ShowComposedPreview(state.Cat, state.Mod, selG - 1, selF - 1);
    AcceptComposedFunction(state, menus);
}

// A run state after start-up: the catalogue holds its built-in forms.
inline RunState StartedState()
{
    RunState state;
    InitFunCatalog(state.Cat);
    return state;
}
