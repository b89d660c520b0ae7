#pragma once
// "&Lettura File" of the Funzioni menu: the file of the recent entry picked
// (FunOld.Sel) or one chosen in the file dialog is read and validated. A
// valid file becomes the function buffer, every user function leaves the
// catalogue (and with it a model that used one) and the file enters the
// recent list; an invalid one is reported and changes nothing else.
#include "shell/menu_state.h"

class MainWindow;
struct RunState;
struct ShellServices;

void MenFunLet_Click(RunState& state, ShellServices& services, MainWindow& main, MenuState& menus);

// Recent entry index (0..3) of the Funzioni menu: reads that file again.
void MenFunOld_Click(RunState& state, ShellServices& services, MainWindow& main, MenuState& menus, int index);
