#pragma once
#include <functional>
#include <vector>

#include "shell/inp_form.h"
#include "shell/input_form_window.h"
#include "state/inp_desc.h"

// Plays the user's part while the form would be open: User gets the form
// and types, moves and presses buttons on it. Without a script the user
// closes the form through its frame ("&Rinuncia"). Every descriptor shown
// is kept.
class FakeInputForm : public InputFormWindow {
public:
    void ShowModal(InpForm& form, const ProgramWindow*) override
    {
        Shown.push_back(form.Desc());
        if (User)
            User(form);
        else
            form.CmdRin_Click();
    }

    std::function<void(InpForm&)> User;
    std::vector<InpDesc> Shown;
};
