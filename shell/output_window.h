#pragma once
// The one shared output window, as the commands and reports call it.
#include <string>
#include <vector>

#include "platform/drawing_surface.h"
#include "platform/window_rect.h"

class OutputWindow {
public:
    virtual ~OutputWindow() = default;
    // Shows the window for a new report: text mode when OutTxt is not
    // blank, drawing mode (an empty area of iRow x iCol character cells to
    // draw on) otherwise. CmdCap holds the button captions from the left.
    virtual void OutShow(const ProgramWindow* CllFrm, int iRow, int iCol, const std::vector<std::string>& CmdCap,
                         const std::string& FrmCap, const std::string& OutTxt) = 0;
    // Closes the window and gives back what it took from its caller.
    virtual void FrmOut_Exit() = 0;
    // The drawing area of drawing mode.
    virtual DrawingSurface& Surface() = 0;
};
