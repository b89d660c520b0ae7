#pragma once
#include "platform/window_rect.h"

// The main window as the commands see it: the caller of their boxes, and the
// refresh of the status bar and the menus after a change of state.
class MainWindow : public ProgramWindow {
public:
    virtual void Msg() = 0;
};
