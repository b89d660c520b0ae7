#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "shell/output_window.h"

struct OutShowCall {
    const ProgramWindow* Caller;
    int Rows, Cols;
    std::vector<std::string> Buttons;
    std::string Caption, Text;
};

// Records every report shown.
class FakeOutputWindow : public OutputWindow {
public:
    std::vector<OutShowCall> Calls;

    void OutShow(const ProgramWindow* caller, int rows, int cols, const std::vector<std::string>& buttons,
                 const std::string& caption, const std::string& text) override
    {
        Calls.push_back({caller, rows, cols, buttons, caption, text});
    }
    void FrmOut_Exit() override {}
    DrawingSurface& Surface() override { throw std::logic_error("no drawing in these commands"); }
};
