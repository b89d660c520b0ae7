#pragma once
// The load dialog's choice: one function of the function buffer joins the
// catalogue as a new inner form.
#include "shell/menu_state.h"

struct FunBuffer;
struct RunState;

// The function of list row (0-based) becomes LoaSel; a row outside the
// buffer chooses none (0).
void ChooseLoadFunction(FunBuffer& fil, int row);

// Appends function LoaSel to the catalogue and returns true; with no
// function chosen nothing is appended. A full catalogue drops its oldest
// user entry: the current model's SelG follows its entry down, and a model
// that used the dropped entry is no longer defined. The caller refreshes
// the menus after.
bool AddLoadedFunction(RunState& state, MenuState& menus);
