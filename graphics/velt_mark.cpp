// Marks: shapes of the current type and size centred on points, one at a
// time or, for a data plot, a run of them in one setting of the device.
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
    if (MarkShapeOf(VeltMarkTyp) == MarkShapeKind::None)
        return;
    const PixelPoint centre{xUsr2Scr(x), yUsr2Scr(y)};
    if (!std::isfinite(centre.X) || !std::isfinite(centre.Y))
        throw GraphError("mark at a point that is not a number");
    DrawMarks({centre});
}

void VeltCls::DrawMarks(const std::vector<PixelPoint>& centres)
{
    const MarkShapeKind shape = MarkShapeOf(VeltMarkTyp);
    if (shape == MarkShapeKind::None || centres.empty())
        return;
    // The size is measured with the x scale of the page, so a mark keeps its
    // size whatever the user mapping.
    const double R = std::abs(xLog2Scr(VeltMarkDim / 10.0));
    if (!std::isfinite(R))
        throw GraphError("mark of a size that is not a number");

    const RgbColor savedFore = VeltDev->ForeColor();
    const RgbColor savedFill = VeltDev->FillColor();
    const int savedFillStyle = VeltDev->FillStyle();
    const int savedLineWidth = VeltDev->LineWidth();
    const int savedLineStyle = VeltDev->LineStyle();
    VeltDev->SetLine(savedLineWidth, kSolidLine);
    VeltFillStyle(kSolidFill);
    VeltFillColor(MarkFilledBlack(VeltMarkTyp) ? kBlack : kWhite);
    if (shape == MarkShapeKind::Circle) {
        std::vector<PixelPoint> pixels;
        pixels.reserve(centres.size());
        for (const PixelPoint& c : centres)
            pixels.push_back(Scr2Pixel(c.X, c.Y));
        const double radius = R / ScrW * PixW;
        if (pixels.size() == 1)
            VeltDev->Circle(pixels.front(), radius);
        else
            VeltDev->Circles(pixels, radius);
    } else {
        // The apex-up triangle is outlined in black whatever the colour.
        if (shape == MarkShapeKind::TriangleUp)
            VeltColor(kBlack);
        for (const PixelPoint& c : centres) {
            std::vector<PixelPoint> corners = MarkVertices(shape, c.X, c.Y, R);
            for (PixelPoint& p : corners)
                p = {static_cast<double>(xScr2Pixel(p.X)), static_cast<double>(yScr2Pixel(p.Y))};
            VeltDev->Path(corners, PathPaint::StrokeAndFill);
        }
    }
    VeltDev->SetLine(savedLineWidth, savedLineStyle);
    VeltFillStyle(savedFillStyle);
    VeltFillColor(savedFill);
    VeltColor(savedFore);
}
