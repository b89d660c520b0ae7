/*
 * Wires the reading, saving, transformation and simulation commands of the Dati menu, and its four
 * recent-file entries, to their handlers. Each slot captures main, state and the services by
 * reference, so all three must outlive the connections; main is the connection context.
 */
#include "analysis/qt/data_menu.h"

#include <QAction>

#include "analysis/data_read_command.h"
#include "analysis/data_save_command.h"
#include "analysis/simulate_data.h"
#include "analysis/transform_data.h"
#include "shell/menu_tree.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"
#include "state/file_kind.h"

void ConnectDataMenu(Torvan& main, RunState& state, ShellServices& s)
{
    QObject::connect(main.Action(MenuItem::MenDatLet), &QAction::triggered, &main,
                     [&] { MenDatLet_Click(state, s.Box, s.Out, main, s.Dialog); });
    QObject::connect(main.Action(MenuItem::MenDatSav), &QAction::triggered, &main,
                     [&] { MenDatSav_Click(state, s.Box, main, s.Dialog); });
    QObject::connect(main.Action(MenuItem::MenDatTra), &QAction::triggered, &main,
                     [&] { MenDatTra_Click(state, s, main); });
    QObject::connect(main.Action(MenuItem::MenDatSim), &QAction::triggered, &main,
                     [&] { MenDatSim_Click(state, s, main); });
    // index is captured by value because the loop variable ends with the loop; each entry passes
    // its own position, 0 to 3.
    for (int index = 0; index < 4; ++index)
        QObject::connect(main.Action(RecentItem(kDataFiles, index)), &QAction::triggered, &main,
                         [&, index] { MenDatOld_Click(state, s.Box, s.Out, main, s.Dialog, index); });
}
