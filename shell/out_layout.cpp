/*
 * Builds the output window's layout in stages from one character's width and height: the character
 * area, then the text box margin in text mode, then the button row, then the frame, then the place
 * beside the caller. Each stage adds to areaWidth and areaHeight, which the next stage reads, so
 * the order of the steps matters.
 */
#include "shell/out_layout.h"

#include <cmath>

namespace {

// Room for the text box's border and scroll bars, in each direction.
constexpr double kTextBoxMargin = 300;
// The window opens this far below the top edge of its caller.
constexpr double kBelowCaller = 600;

}  // namespace

bool IsTextMode(const std::string& OutTxt)
{
    // Any non-blank character selects text mode, so both "" and "   " give drawing mode.
    return OutTxt.find_first_not_of(' ') != std::string::npos;
}

OutLayout LayoutOut(int iRow, int iCol, int nCmd, const std::string& OutTxt, const TextMetric& font,
                    const OutMetrics& window, const std::optional<WindowRect>& caller)
{
    OutLayout out;
    out.TextMode = IsTextMode(OutTxt);

    const double w = font.TextWidth("A");
    const double h = font.TextHeight("A");
    // The grid keeps the rounded cell size, but the area multiplies the unrounded one so rounding
    // is not repeated per cell; for example, w = 120.4 with iCol = 80 gives 9632 rather than 9600.
    out.Grid.CharW = static_cast<int>(std::nearbyint(w));
    out.Grid.CharH = static_cast<int>(std::nearbyint(h));
    double areaWidth = iCol * w;
    double areaHeight = iRow * h;
    out.AreaWidth = static_cast<int>(std::nearbyint(areaWidth));
    out.AreaHeight = static_cast<int>(std::nearbyint(areaHeight));
    if (out.TextMode) {
        areaWidth += kTextBoxMargin;
        areaHeight += kTextBoxMargin;
        out.BoxWidth = areaWidth;
        out.BoxHeight = areaHeight;
    }

    out.InnerWidth = areaWidth;
    // Two button heights give half a button above it, the button, and half below, which matches
    // ButtonTop.
    out.InnerHeight = nCmd >= 1 ? areaHeight + 2 * window.ButtonHeight : areaHeight;
    out.OuterWidth = out.InnerWidth + window.FrameWidth;
    out.OuterHeight = out.InnerHeight + window.FrameHeight;

    out.ButtonWidth = window.ButtonWidth;
    out.ButtonHeight = window.ButtonHeight;
    out.ButtonTop = areaHeight + window.ButtonHeight / 2;
    if (nCmd >= 1) {
        // Each button is centred in an equal slot of the outer width; for example, an outer width
        // of 6000 with 3 buttons of 972 gives slots of 2000 and lefts of 514, 2514 and 4514.
        out.SlotWidth = out.OuterWidth / nCmd;
        for (int i = 0; i < nCmd; ++i)
            out.ButtonLeft.push_back((i + 0.5) * out.SlotWidth - window.ButtonWidth / 2);
    }

    // Without a caller, Left and Top stay empty.
    if (caller) {
        out.Top = caller->Top + kBelowCaller;
        out.Left = caller->Left + (caller->Width - out.OuterWidth) / 2;
    }
    return out;
}
