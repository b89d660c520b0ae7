#pragma once
#include "app/input_form_continuation.h"
#include "fakes/fake_file_dialog.h"
#include "fakes/fake_input_form.h"
#include "fakes/fake_message_box.h"
#include "fakes/fake_output_window.h"
#include "fakes/fake_sound.h"
#include "platform/program_launcher.h"
#include "shell/shell_services.h"

// A launcher that starts nothing and records nothing.
class FakeLauncher : public ProgramLauncher {
public:
    bool Start(const std::string&) override { return false; }
};

// The bundle of services, every one a fake.
struct FakeServices {
    FakeMessageBox Box;
    FakeOutputWindow Out;
    FakeFileDialog Dialog;
    FakeSound Snd;
    FakeLauncher Launcher;
    FakeInputForm Form;
    ShellServices Services{Box, Out, Dialog, Snd, Launcher, Form, RunInputFormContinuation};
};
