#pragma once
// The window of the tabular input form, as ShowInputForm calls it: the Qt
// form, or a fake that plays a user's keys in a test.
#include "platform/window_rect.h"

class InpForm;

class InputFormWindow {
public:
    virtual ~InputFormWindow() = default;
    // Builds the window from form.Desc(), shows it modally over caller
    // (which stays disabled meanwhile) and returns once the user has left it
    // with "&Esegui" or "&Rinuncia"; form.Accepted() tells which. Runs no
    // continuation.
    virtual void ShowModal(InpForm& form, const ProgramWindow* caller) = 0;
};
