/*
 * Builds the Qt program around one RunState, passed by reference to the main window, the function
 * windows and the menus. The shell services bundle the message box, output window, file dialog,
 * sound, launcher and input form with the input-form continuation. The secondary windows are
 * registered with the main window, and the input form, output window and editor are bound to its
 * lock. The menus are then wired to the state and services before the main window loads and the
 * event loop runs.
 */
#include <QApplication>

#include "analysis/mc_density_file.h"
#include "analysis/qt/data_menu.h"
#include "analysis/qt/fit_menu.h"
#include "analysis/qt/function_menu.h"
#include "analysis/qt/loa_fun.h"
#include "analysis/qt/param_menu.h"
#include "analysis/qt/sel_fun.h"
#include "app/input_form_continuation.h"
#include "app/saved_file_check.h"
#include "graphfiles/qt/graph_menu.h"
#include "platform/qt/program_launcher.h"
#include "platform/qt/tone_sound.h"
#include "shell/qt/editor_menu.h"
#include "shell/qt/frm_edi.h"
#include "shell/qt/frm_msg.h"
#include "shell/qt/frm_out.h"
#include "shell/qt/inp_frm.h"
#include "shell/qt/print_reports.h"
#include "shell/qt/program_locale.h"
#include "shell/qt/qt_file_dialog.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    SetProgramLocale(app);
    RunState state;
    FrmMsg box(state.FntSans);
    FrmOut out(state.Grid, state.FntText, state.FntSans);
    ToneSound sound;
    QtProgramLauncher launcher;
    QtFileDialog dialog(nullptr);
    InpFrm inpFrm(state.Grid, state.FntForm);
    ShellServices services{box, out, dialog, sound, launcher, inpFrm, RunInputFormContinuation};

    Torvan window(state, services, QCoreApplication::applicationDirPath());
    Sel_Fun selFun(state, box, window);
    Loa_Fun loaFun(state, window);
    window.SetMessageBoxWindow(&box);
    window.AddSecondaryWindow(&selFun);
    window.AddSecondaryWindow(&loaFun);
    window.AddSecondaryWindow(&out);
    window.AddSecondaryWindow(&inpFrm);
    inpFrm.SetCallerLock(&window.Lock());
    FrmEdi editor(&window, window.Lock(), state.FntText);
    window.AddSecondaryWindow(&editor);
    ConnectDataMenu(window, state, services);
    ConnectFunctionMenu(window, state, services, selFun, loaFun);
    ConnectParamMenu(window, state, services);
    ConnectEditorMenus(window, state, services, editor, CheckSavedFile);
    ConnectFitMenu(window, state, services);
    ConnectGraphMenu(window, state, services);
    // The save action captures state, box and window by reference, and all three live until main
    // returns.
    out.SetSaveFile([&] { return WriteMonteCarloDensity(state, box, &window); });
    out.SetMainLock(&window.Lock());
    ReportPrintsIn(box, window);
    // Form_Load is called only after every window is registered and every menu is connected.
    window.Form_Load();
    return app.exec();
}
