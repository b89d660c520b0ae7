#pragma once
#include <optional>
#include <string>
#include <vector>

#include "shell/main_window.h"
#include "state/run_state.h"

// Records what the status bar would show at each refresh.
class FakeMainWindow : public MainWindow {
public:
    explicit FakeMainWindow(const RunState& state) : state_(state) {}
    std::vector<std::string> Refreshes;  // the data file named at each refresh, "" without data

    void Msg() override { Refreshes.push_back(state_.DatOk ? state_.DatFile : ""); }
    std::optional<WindowRect> OuterRectTwips() const override { return WindowRect{0, 0, 9000, 6000}; }

private:
    const RunState& state_;
};
