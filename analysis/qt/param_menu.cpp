/*
 * Wires the two commands to their handlers, which get the run state, the services and the main
 * window by reference.
 */
#include "analysis/qt/param_menu.h"

#include <QAction>

#include "analysis/param_input_command.h"
#include "shell/menu_tree.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"

void ConnectParamMenu(Torvan& main, RunState& state, ShellServices& s)
{
    QObject::connect(main.Action(MenuItem::MenAdaPar), &QAction::triggered, &main,
                     [&] { MenAdaPar_Click(state, s, main); });
    QObject::connect(main.Action(MenuItem::MenSerPro), &QAction::triggered, &main,
                     [&] { MenSerPro_Click(state, s, main); });
}
