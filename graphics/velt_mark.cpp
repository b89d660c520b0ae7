// Marks: one shape of the current type and size centred on a user point.
#include <cmath>

#include "graphics/graph_error.h"
#include "graphics/mark_shape.h"
#include "graphics/velt_cls.h"

namespace {

constexpr RgbColor kBlack = 0;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr int kSolidLine = 0;
constexpr int kSolidFill = 0;

}  // namespace

void VeltCls::VeltMark(double x, double y)
{
    const MarkShapeKind shape = MarkShapeOf(VeltMarkTyp);
    if (shape == MarkShapeKind::None)
        return;
    const double X = xUsr2Scr(x);
    const double Y = yUsr2Scr(y);
    // The size is measured with the x scale of the page, so a mark keeps its
    // size whatever the user mapping.
    const double R = std::abs(xLog2Scr(VeltMarkDim / 10.0));
    if (!std::isfinite(X) || !std::isfinite(Y) || !std::isfinite(R))
        throw GraphError("mark at a point that is not a number");

    const RgbColor savedFore = VeltDev->ForeColor();
    const RgbColor savedFill = VeltDev->FillColor();
    const int savedFillStyle = VeltDev->FillStyle();
    const int savedLineWidth = VeltDev->LineWidth();
    const int savedLineStyle = VeltDev->LineStyle();
    VeltDev->SetLine(savedLineWidth, kSolidLine);
    VeltFillStyle(kSolidFill);
    VeltFillColor(MarkFilledBlack(VeltMarkTyp) ? kBlack : kWhite);
    if (shape == MarkShapeKind::Circle) {
        VeltDev->Circle(Scr2Pixel(X, Y), R / ScrW * PixW);
    } else {
        // The apex-up triangle is outlined in black whatever the colour.
        if (shape == MarkShapeKind::TriangleUp)
            VeltColor(kBlack);
        std::vector<PixelPoint> corners = MarkVertices(shape, X, Y, R);
        for (PixelPoint& p : corners)
            p = {static_cast<double>(xScr2Pixel(p.X)), static_cast<double>(yScr2Pixel(p.Y))};
        VeltDev->Path(corners, PathPaint::StrokeAndFill);
    }
    VeltDev->SetLine(savedLineWidth, savedLineStyle);
    VeltFillStyle(savedFillStyle);
    VeltFillColor(savedFill);
    VeltColor(savedFore);
}
