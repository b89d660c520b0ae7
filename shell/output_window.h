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

    // A computation that shows its progress here runs to its end without
    // returning to the event loop. While it holds the window, the main
    // window stays disabled and the window's own buttons do not act, so no
    // command of the user starts in the middle of it.
    virtual void HoldForComputation() {}
    virtual void ReleaseFromComputation() {}
};

// Holds the output window for the lifetime of a computation.
class OutputHold {
public:
    explicit OutputHold(OutputWindow& out) : out_(out) { out_.HoldForComputation(); }
    ~OutputHold() { out_.ReleaseFromComputation(); }
    OutputHold(const OutputHold&) = delete;
    OutputHold& operator=(const OutputHold&) = delete;

private:
    OutputWindow& out_;
};
