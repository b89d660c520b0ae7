#pragma once
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "shell/output_window.h"

struct OutShowCall {
    const ProgramWindow* Caller;
    int Rows, Cols;
    std::vector<std::string> Buttons;
    std::string Caption, Text;
    bool Held;  // by a computation
};

// Records every report shown; drawing mode draws on a recording surface of
// 120 x 240 twips cells.
class FakeOutputWindow : public OutputWindow {
public:
    std::vector<OutShowCall> Calls;

    void OutShow(const ProgramWindow* caller, int rows, int cols, const std::vector<std::string>& buttons,
                 const std::string& caption, const std::string& text) override
    {
        Calls.push_back({caller, rows, cols, buttons, caption, text, Holds > 0});
    }
    void FrmOut_Exit() override { ++Exits; }
    DrawingSurface& Surface() override { return Drawing; }
    void HoldForComputation() override { ++Holds; }
    void ReleaseFromComputation() override { --Holds; }

    RecordingSurface Drawing{120, 240};
    int Exits = 0;
    int Holds = 0;  // of computations holding the window now
};
