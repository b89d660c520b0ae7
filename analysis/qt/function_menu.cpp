/*
 * Wires the Funzioni menu. The model choice and load commands open the two dialogs, which are
 * captured by reference and so must outlive the connections. Reading a function file and its four
 * recent entries call the reading handlers with the main window's menus.
 */
#include "analysis/qt/function_menu.h"

#include <QAction>

#include "analysis/function_read_command.h"
#include "analysis/qt/loa_fun.h"
#include "analysis/qt/sel_fun.h"
#include "shell/menu_tree.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"
#include "state/file_kind.h"

void ConnectFunctionMenu(Torvan& main, RunState& state, ShellServices& s, Sel_Fun& selFun, Loa_Fun& loaFun)
{
    QObject::connect(main.Action(MenuItem::MenFunSel), &QAction::triggered, &main, [&] { selFun.Open(); });
    QObject::connect(main.Action(MenuItem::MenFunLet), &QAction::triggered, &main,
                     [&] { MenFunLet_Click(state, s, main, main.Menus()); });
    QObject::connect(main.Action(MenuItem::MenFunCar), &QAction::triggered, &main, [&] { loaFun.Open(); });
    // index is taken by value, so each entry keeps its own position.
    for (int index = 0; index < 4; ++index)
        QObject::connect(main.Action(RecentItem(kFunctionFiles, index)), &QAction::triggered, &main,
                         [&, index] { MenFunOld_Click(state, s, main, main.Menus(), index); });
}
