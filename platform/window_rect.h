#pragma once
#include <optional>

// Outer geometry of a window in twips, window frame included.
struct WindowRect {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// A window of the program as the engine sees it. The Qt windows implement
// it; a caller that is no window (or whose geometry the platform refuses)
// answers nothing.
class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;
    virtual std::optional<WindowRect> OuterRectTwips() const = 0;
};
