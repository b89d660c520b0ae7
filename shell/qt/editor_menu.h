#pragma once
#include "shell/editor_save.h"

struct RunState;
struct ShellServices;
class FrmEdi;
class Torvan;

// Connects the three edit commands of the Dati, Funzioni and Grafici menus
// and the editor's "&Salva e Esci", which checks the saved file with
// checkSavedFile; the end of the program asks the open editor first.
void ConnectEditorMenus(Torvan& main, RunState& state, ShellServices& services, FrmEdi& editor,
                        SavedFileCheck checkSavedFile);
