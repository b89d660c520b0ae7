#pragma once
// The model choice: the user composes F(x) = f[u], u = g(x) from the g and f
// lists of the catalogue; the composition becomes the current model only
// when accepted, and cancelling brings back the model as it was.
#include <string>

#include "shell/menu_state.h"

class MainWindow;
class MessageBox;
struct FunCatalog;
struct Model;
struct RunState;

// Saves the current choice and its text for a cancel, and starts from the
// first entry of both lists.
void OpenModelChoice(Model& mod);

// The rows selected in the g and f lists (0-based) become SelG and SelF, and
// FunText their composed text. Rows outside the lists change nothing.
void ShowComposedPreview(const FunCatalog& cat, Model& mod, int gRow, int fRow);

// Brings back the choice and text saved when the model choice opened.
void CancelModelChoice(Model& mod);

// The parameter name that g(x) entry selG shares with the extra parameters
// of outer form selF, or "" when they share none. A model with two
// parameters of one name could not be written as one formula.
std::string ModelNameClash(const FunCatalog& cat, int selG, int selF);

// Makes the choice the current model. The same choice as before keeps its
// parameters; another one gets its parameter names and count, zeroed values
// and errors, and for a user function its compiled code. The caller refreshes
// the menus after.
void AcceptComposedFunction(RunState& state, MenuState& menus);

// "&Accetta": refuses a choice whose g and f share a parameter name with a
// message and returns false; otherwise accepts it, refreshes the menus and
// returns true.
bool AcceptModelChoice(RunState& state, MessageBox& box, MainWindow& main, MenuState& menus);
