/*
 * Builds the Qt application, the run state and the shared services: message box, output window,
 * file dialog, bell and launcher. It then builds the main window, which gets the message box and
 * the output window as a secondary window before Form_Load runs and the event loop starts.
 */
#include <QApplication>

#include "analysis/qt/data_menu.h"
#include "platform/qt/bell_sound.h"
#include "platform/qt/program_launcher.h"
#include "shell/qt/frm_msg.h"
#include "shell/qt/frm_out.h"
#include "shell/qt/qt_file_dialog.h"
#include "shell/qt/torvan_window.h"
#include "shell/run_state.h"
#include "shell/shell_services.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    RunState state;
    FrmMsg box(state.FntSans);
    FrmOut out(state.Grid, state.FntText, state.FntSans);
    BellSound sound;
    QtProgramLauncher launcher;
    QtFileDialog dialog(nullptr);
    ShellServices services{box, out, dialog, sound, launcher};

    Torvan window(state, services, QCoreApplication::applicationDirPath());
    window.SetMessageBoxWindow(&box);
    window.AddSecondaryWindow(&out);
    ConnectDataMenu(window, state, services);
    window.Form_Load();
    return app.exec();
}
