#include "state/cell_grid.h"

#include <cmath>
#include <utility>

namespace {

constexpr RgbColor kDark = Rgb(0, 0, 0);
constexpr RgbColor kWhite = Rgb(255, 255, 255);
constexpr RgbColor kGrey = Rgb(128, 128, 128);

struct FrameRect {
    double X1, Y1, X2, Y2;
};

// Dark bottom and right edges, light top and left: the frame looks cut into
// the window. The top edge stops one pixel short of the right edge.
void DrawEtchedRect(DrawingSurface& form, const FrameRect& r, RgbColor light)
{
    const double px = form.PixelWidthTwips();
    form.Line(r.X1, r.Y2, r.X2, r.Y2, kDark);
    form.Line(r.X2, r.Y2, r.X2, r.Y1, kDark);
    form.Line(r.X2 - px, r.Y1, r.X1, r.Y1, light);
    form.Line(r.X1, r.Y1, r.X1, r.Y2, light);
}

}  // namespace

void LocateCell(const CellGrid& grid, DrawingSurface& form, int row, int col)
{
    form.SetCurrentX(static_cast<double>(col - 1) * grid.CharW);
    form.SetCurrentY(static_cast<double>(row - 1) * grid.CharH);
}

void DrawCellFrame(const CellGrid& grid, DrawingSurface& form, int r1, int c1, int r2, int c2, int style,
                   const std::string& title)
{
    FrameRect outer{(c1 - 0.5) * grid.CharW, (r1 - 0.5) * grid.CharH, (c2 - 0.5) * grid.CharW,
                    (r2 - 0.5) * grid.CharH};
    if (outer.X1 > outer.X2)
        std::swap(outer.X1, outer.X2);
    if (outer.Y1 > outer.Y2)
        std::swap(outer.Y1, outer.Y2);
    // White edges would vanish on a white window; grey ones still show.
    const RgbColor light = form.BackColor() == kWhite ? kGrey : kWhite;

    const int savedWidth = form.DrawWidth();
    form.SetDrawWidth(1);
    DrawEtchedRect(form, outer, light);
    const double px = form.PixelWidthTwips();
    const double py = form.PixelHeightTwips();
    const FrameRect inner{outer.X1 + px, outer.Y1 + py, outer.X2 - px, outer.Y2 - py};
    if (style == kFrameDouble) {
        DrawEtchedRect(form, inner, light);
    } else if (style == kFrameShadow) {
        form.Line(inner.X1, inner.Y2, inner.X2, inner.Y2, kDark);
        form.Line(inner.X2, inner.Y2, inner.X2, inner.Y1, light);
    }
    form.SetDrawWidth(savedWidth);

    if (title.empty())
        return;
    // Centred between the frame's sides; a half column rounds to the even one.
    const double start = (c1 + c2) / 2.0 - static_cast<double>(title.size()) / 2.0;
    LocateCell(grid, form, r1 + 1, static_cast<int>(std::nearbyint(start)));
    form.Print(title);
}
