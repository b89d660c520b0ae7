#pragma once
#include <string>
#include <vector>

#include "platform/recording_surface.h"
#include "shell/output_window.h"

// An output window whose drawing mode records on a RecordingSurface of
// 120 x 240 twips cells; it remembers every call that showed it.
class DrawingOutputWindow : public OutputWindow {
public:
    struct Shown {
        int Rows, Cols;
        std::vector<std::string> Buttons;
        std::string Caption;
        bool Held;  // by a computation
    };

    void OutShow(const ProgramWindow*, int rows, int cols, const std::vector<std::string>& buttons,
                 const std::string& caption, const std::string&) override
    {
        Calls.push_back({rows, cols, buttons, caption, Holds > 0});
        Rows = rows;
        Cols = cols;
        Buttons = buttons;
        Caption = caption;
        surface.Clear();
    }
    void FrmOut_Exit() override {}
    DrawingSurface& Surface() override { return surface; }
    void HoldForComputation() override { ++Holds; }
    void ReleaseFromComputation() override { --Holds; }

    RecordingSurface surface{120, 240};
    std::vector<Shown> Calls;
    int Rows = 0, Cols = 0;
    std::vector<std::string> Buttons;
    std::string Caption;
    int Holds = 0;  // of computations holding the window now
};
