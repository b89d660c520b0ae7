#pragma once
// The layout of the output window, computed in twips from its font: the
// character area, the text box of text mode, the window's size, the button
// slots and the window's place beside its caller.
#include <optional>
#include <string>
#include <vector>

#include "platform/text_metric.h"
#include "platform/window_rect.h"
#include "state/cell_grid.h"

// What the layout needs to know of the window, in twips.
struct OutMetrics {
    double ButtonWidth = 972;
    double ButtonHeight = 372;
    double FrameWidth = 0;  // outer width - inner width of the window
    double FrameHeight = 0;
};

struct OutLayout {
    bool TextMode = false;
    CellGrid Grid;
    // The character area, rounded to whole twips: what is printed and
    // copied in drawing mode.
    int AreaWidth = 0;
    int AreaHeight = 0;
    // The text box of text mode, with room for its border and scroll bars.
    double BoxWidth = 0;
    double BoxHeight = 0;
    double InnerWidth = 0;
    double InnerHeight = 0;
    double OuterWidth = 0;
    double OuterHeight = 0;
    double SlotWidth = 0;  // 0 without buttons
    double ButtonWidth = 0;
    double ButtonHeight = 0;
    std::vector<double> ButtonLeft;  // inside the window, first button first
    double ButtonTop = 0;
    // The outer top-left corner; none when the caller's place is unknown
    // (the window then stays where it was).
    std::optional<double> Left;
    std::optional<double> Top;
};

// A text that is empty or only blanks asks for drawing mode.
bool IsTextMode(const std::string& OutTxt);

OutLayout LayoutOut(int iRow, int iCol, int nCmd, const std::string& OutTxt, const TextMetric& font,
                    const OutMetrics& window, const std::optional<WindowRect>& caller);
