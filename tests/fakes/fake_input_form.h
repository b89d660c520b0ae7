#pragma once
#include <functional>
#include <string>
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

    // What the editor does with typed keys: they replace its text while the
    // whole of it is selected, and otherwise go at its end.
    static void Type(InpForm& form, const std::string& keys)
    {
        form.SetEditorText(form.EditorSelected() ? keys : form.EditorText() + keys);
    }

    std::function<void(InpForm&)> User;
    std::vector<InpDesc> Shown;
};
