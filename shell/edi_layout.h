#pragma once
// The layout of the editor, computed in twips at every activation from the
// window's font: an edit area of 80 x 25 characters with room for its
// scroll bars, the window just large enough for it, 300 twips below the
// main window's top edge and centred on it, and the character panel of
// 16 x 8 cells centred across the window's top.
#include <optional>

#include "platform/text_metric.h"
#include "platform/window_rect.h"

struct EdiMetrics {
    double FrameWidth = 0;   // outer - inner width of the window
    double FrameHeight = 0;  // outer - inner height: frame, caption and menu bar
};

struct EdiLayout {
    double AreaWidth = 0;  // the edit area, which is the window's inner area
    double AreaHeight = 0;
    double OuterWidth = 0;
    double OuterHeight = 0;
    // The outer top-left corner; none when the main window's place is unknown.
    std::optional<double> Left;
    std::optional<double> Top;
    int ChrCellW = 0;  // one cell of the character panel
    int ChrCellH = 0;
    double PanelWidth = 0;
    double PanelHeight = 0;
    double PanelLeft = 0;  // its top edge is the window's
};

EdiLayout LayoutEdi(const TextMetric& windowFont, const EdiMetrics& window, const std::optional<WindowRect>& main);

// Where cell index (0..127) stands inside the panel: 16 cells a row, the
// codes increasing along each row.
double PanelCellLeft(const EdiLayout& layout, int index);
double PanelCellTop(const EdiLayout& layout, int index);
