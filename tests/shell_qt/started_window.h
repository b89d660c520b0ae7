#pragma once
// The main window with fakes for its services, in a program directory of
// its own; a test calls Form_Load to run the start-up.
#include <QTemporaryDir>

#include "app/input_form_continuation.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/qt/program_launcher.h"
#include "shell/qt/torvan_window.h"
#include "shell/shell_services.h"
#include "state/run_state.h"

struct StartedWindow {
    QTemporaryDir programDir;
    RunState state;
    FakeMessageBox box;
    FakeSound sound;
    FakeOutputWindow out;
    FakeFileDialog dialog;
    QtProgramLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form, RunInputFormContinuation};
    Torvan window{state, services, programDir.path()};
};
