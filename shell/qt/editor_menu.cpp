/*
 * Connects the main window's three edit actions, the editor's save-and-exit and leave checks, and
 * the program's end check to free functions. Each of these works on the shared state, services and
 * editor.
 */
#include "shell/qt/editor_menu.h"

#include <QAction>

#include "shell/edit_file.h"
#include "shell/editor_leave.h"
#include "shell/menu_tree.h"
#include "shell/qt/frm_edi.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"

void ConnectEditorMenus(Torvan& main, RunState& state, ShellServices& s, FrmEdi& editor,
                        SavedFileCheck checkSavedFile)
{
    // The lambdas capture main, state, s and editor by reference, so all four must outlive these
    // connections; main is the context object, which ties the connections to main's lifetime.
    QObject::connect(main.Action(MenuItem::MenDatMod), &QAction::triggered, &main,
                     [&] { MenDatMod_Click(state, s, main, editor); });
    QObject::connect(main.Action(MenuItem::MenFunMod), &QAction::triggered, &main,
                     [&] { MenFunMod_Click(state, s, main, editor); });
    QObject::connect(main.Action(MenuItem::MenGraModFil), &QAction::triggered, &main,
                     [&] { MenGraModFil_Click(state, s, main, editor); });
    // checkSavedFile is captured by value because the parameter ends with this call.
    editor.SetSaveAndExit([&, checkSavedFile] { MnuFilSav_Click(state, s.Box, s.Out, editor, checkSavedFile); });
    editor.SetMayLeave([&] { return MayLeaveEditor(s.Box, editor); });
    main.SetMayEnd([&] { return MayEndProgram(s.Box, editor); });
}
