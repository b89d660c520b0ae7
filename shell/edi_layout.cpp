/*
 * Turns the window font's measures into twips for the editor window and its character panel. The
 * edit area comes from the width and height of "A", the outer size from the frame sizes, and the
 * position from the main window when it is known. The panel cells come from the widest and highest
 * of the codes 128 to 255. PanelCellLeft and PanelCellTop place a cell from the ChrCellW and
 * ChrCellH that LayoutEdi stored, so they need its result.
 */
#include "shell/edi_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/editor_chars.h"

namespace {

constexpr int kAreaColumns = 80;
constexpr int kAreaRows = 25;
// Room for the edit area's border and scroll bars, and for the panel's
// frame around its cells, in each direction.
constexpr double kMargin = 300;
// The editor's top edge stands this many twips below the main window's top edge.
constexpr double kBelowMain = 300;
constexpr int kPanelColumns = 16;
// 128 cells at 16 a row give 8 rows.
constexpr int kPanelRows = kPanelCells / kPanelColumns;
constexpr double kCellsLeft = 150;
constexpr double kCellsTop = 200;
constexpr double kCellExtraHeight = 40;

// Measures round to whole twips, halves to the even value.
int WholeTwips(double twips)
{
    return static_cast<int>(std::nearbyint(twips));
}

}  // namespace

EdiLayout LayoutEdi(const TextMetric& windowFont, const EdiMetrics& window, const std::optional<WindowRect>& main)
{
    EdiLayout out;
    // Widths and heights are rounded before they are multiplied: a width of 120.5 rounds to 120,
    // giving an area of 80 * 120 + 300 = 9900 twips.
    const int w = WholeTwips(windowFont.TextWidth("A"));
    const int h = WholeTwips(windowFont.TextHeight("A"));
    out.AreaWidth = kAreaColumns * w + kMargin;
    out.AreaHeight = kAreaRows * h + kMargin;
    out.OuterWidth = out.AreaWidth + window.FrameWidth;
    out.OuterHeight = out.AreaHeight + window.FrameHeight;
    if (main) {
        out.Top = main->Top + kBelowMain;
        // An editor wider than the main window gets a Left to the left of the main window's.
        out.Left = main->Left + (main->Width - out.OuterWidth) / 2;
    }

    int widest = 0;
    int highest = 0;
    for (int code = 128; code <= 255; ++code) {
        const std::string c(1, static_cast<char>(code));
        widest = std::max(widest, WholeTwips(windowFont.TextWidth(c)));
        highest = std::max(highest, WholeTwips(windowFont.TextHeight(c)));
    }
    // Three character widths per cell, room for a caption of a blank, the character and a blank.
    out.ChrCellW = 3 * widest;
    out.ChrCellH = highest + static_cast<int>(kCellExtraHeight);
    out.PanelWidth = kPanelColumns * out.ChrCellW + kMargin;
    out.PanelHeight = kPanelRows * out.ChrCellH + kMargin;
    // Centred across the window's outer width; negative when the panel is the wider of the two.
    out.PanelLeft = (out.OuterWidth - out.PanelWidth) / 2;
    return out;
}

double PanelCellLeft(const EdiLayout& layout, int index)
{
    // Index 17 stands in column 1 and row 1, so at ChrCellW + 150 and ChrCellH + 200.
    return (index % kPanelColumns) * layout.ChrCellW + kCellsLeft;
}

double PanelCellTop(const EdiLayout& layout, int index)
{
    return (index / kPanelColumns) * layout.ChrCellH + kCellsTop;
}
