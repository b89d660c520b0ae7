#pragma once
// The refresh that every command asks for after it has changed the run
// state: the five status-bar texts and the menu items that follow from the
// data, the model, the parameters, the current files and the figure texts.
#include "shell/menu_state.h"

struct RunState;

// The new menu state. Items the rules only ever enable keep their state from
// previous when their condition does not hold: a refresh never takes away
// "&Carica Funzione", the graph-file commands or the fit menu.
MenuState Msg(const RunState& state, MenuState previous);

// Shows the recent-file entries of the three menus as their lists hold them:
// an entry appears, captioned with its number and file name, once its list
// reaches it, and is never hidden again.
void ShowRecentFiles(const RunState& state, MenuState& menus);
