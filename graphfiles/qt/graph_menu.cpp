/*
 * Wires the Grafici menu's actions to their commands. The show and save actions are connected in
 * loops over tables that pair a menu item with its figure kind, and each lambda copies its kind.
 * state, services and main are captured by reference, so they must outlive the window's actions. A
 * graph-file run draws either into a new graph window or into a printer backend that exists only
 * for that one run.
 */
#include "graphfiles/qt/graph_menu.h"

#include <QAction>

#include "graphfiles/fig_kind.h"
#include "graphfiles/graph_menu_commands.h"
#include "graphfiles/qt/velt_frm.h"
#include "graphfiles/run_graph_file.h"
#include "graphfiles/save_fig_text.h"
#include "platform/qt/printer_graph_backend.h"
#include "shell/menu_tree.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"
#include "state/file_kind.h"
#include "state/run_state.h"

void ConnectGraphMenu(Torvan& main, RunState& state, ShellServices& s)
{
    // Each call creates a new VeltFrm with main as its owner; the window deletes itself when it is
    // closed.
    const NewGraphWindow newWindow = [&]() -> GraphBackend& { return *new VeltFrm(s.Box, &main); };
    const std::pair<MenuItem, int> shows[] = {
        {MenuItem::MenGraDatVis, kFigData}, {MenuItem::MenGraFunVis, kFigDataModel},
        {MenuItem::MenGraDifVis, kFigDifferences}};
    for (const auto& [item, kind] : shows)
        QObject::connect(main.Action(item), &QAction::triggered, &main,
                         [&, newWindow, kind] { ShowFigureCommand(state, s.Box, s.Snd, main, newWindow, kind); });
    const std::pair<MenuItem, int> saves[] = {{MenuItem::MenGraDatGra, kFigData},
                                              {MenuItem::MenGraFunGra, kFigDataModel},
                                              {MenuItem::MenGraDifGra, kFigDifferences},
                                              {MenuItem::MenGraDifSav, kFigDifferencesData}};
    for (const auto& [item, kind] : saves)
        QObject::connect(main.Action(item), &QAction::triggered, &main,
                         [&, kind] { SaveFigText(state, s.Box, main, s.Dialog, kind); });
    QObject::connect(main.Action(MenuItem::MenGraLetFil), &QAction::triggered, &main,
                     [&] { MenGraLetFil_Click(state, s.Box, main, s.Dialog); });
    // A run on the screen draws into a new graph window of its own; its
    // listing shows over the main window, like the printer run's.
    QObject::connect(main.Action(MenuItem::MenGraVisFil), &QAction::triggered, &main,
                     [&, newWindow] { RunGraphFile(state, s, main, newWindow(), state.GraFile); });
    QObject::connect(main.Action(MenuItem::MenGraPriFil), &QAction::triggered, &main, [&] {
        PrinterGraphBackend printer;
        RunGraphFile(state, s, main, printer, state.GraFile);
    });
    // Four recent entries, index 0..3, each forwarded to MenGraOld_Click, which turns it into the
    // recent pick.
    for (int index = 0; index < 4; ++index)
        QObject::connect(main.Action(RecentItem(kGraphFiles, index)), &QAction::triggered, &main,
                         [&, index] { MenGraOld_Click(state, s.Box, main, s.Dialog, index); });
}
