#pragma once
// Ending the current model when its inner form leaves the catalogue.
#include "shell/menu_state.h"

struct RunState;

// No model: no choice, no parameters, and the commands that need a model or
// its parameters disabled. The caller refreshes the menus (Msg) after.
void UndefineModel(RunState& state, MenuState& menus);
