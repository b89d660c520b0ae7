#pragma once
#include <string>

#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/program_launcher.h"
#include "shell/shell_services.h"

// Every service a command may call, as fakes, bundled the way the program
// bundles its windows.
struct FakeServices {
    class NoLauncher : public ProgramLauncher {
    public:
        bool Start(const std::string&) override { return false; }
    };

    FakeMessageBox box;
    FakeOutputWindow out;
    FakeFileDialog dialog;
    FakeSound sound;
    NoLauncher launcher;
    FakeInputForm form;
    ShellServices services{box, out, dialog, sound, launcher, form};
};
