// Pens, straight lines, polylines and boxes.
#include <algorithm>
#include <cmath>

#include "graphics/dash_walk.h"
#include "graphics/graph_error.h"
#include "graphics/pen_pattern.h"
#include "graphics/velt_cls.h"

namespace {

// Colour that blanks a box's interior on a window before its outline is drawn.
constexpr RgbColor kWindowBackground = 0xFFFFFF;

// Throws when n exceeds either array. An n of zero or less passes, and the callers then return
// because it is below two points.
void RequirePoints(const std::vector<double>& x, const std::vector<double>& y, int n)
{
    if (n > 0 && (static_cast<std::size_t>(n) > x.size() || static_cast<std::size_t>(n) > y.size()))
        throw GraphError("more points asked for than the arrays hold");
}

}  // namespace

// Maps twips to pixels by the surface ratio. For example, with ScrW 15000 and PixW 1000, x 1500
// becomes 100. A non-finite result throws instead of reaching the device.
PixelPoint VeltCls::Scr2Pixel(double xScr, double yScr) const
{
    const PixelPoint p{xScr / ScrW * PixW, yScr / ScrH * PixH};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        throw GraphError("a coordinate is not a finite number");
    return p;
}

PixelPoint VeltCls::Usr2Scr(double x, double y) const
{
    const PixelPoint p{xUsr2Scr(x), yUsr2Scr(y)};
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        throw GraphError("a coordinate is not a finite number");
    return p;
}

// Style and pixel width come from itra and fdim. When VeltUseTra is set and the style is dashed,
// the dashes are walked by VeltTraLine with pattern DashEl[style], and DevLineStyle keeps its old
// value. Otherwise the device draws the style itself. The at() call throws if the style is past
// the pattern table.
void VeltCls::VeltPen(double fdim, int itra)
{
    const int style = PenStyle(itra);
    const double twipsPerPixel = ScrW / PixW;
    const int width = PenWidthPixels(iPrinter, fdim, twipsPerPixel);
    kVeltPen = style;
    if (VeltUseTra && style > 0) {
        DashEl = DashPatterns(width, twipsPerPixel);
        VeltPenTra = DashEl.at(static_cast<std::size_t>(style));
    } else {
        DevLineStyle = style;
    }
    VeltDev->SetLine(width, DevLineStyle);
}

void VeltCls::VeltLine(double xi, double yi, double xf, double yf)
{
    const PixelPoint from = Usr2Scr(xi, yi);
    const PixelPoint to = Usr2Scr(xf, yf);
    VeltLineScr(from.X, from.Y, to.X, to.Y);
}

// Each point goes user to twips to pixels without rounding, and the whole run is sent in one
// device call.
void VeltCls::VeltLines(const std::vector<double>& x, const std::vector<double>& y, int np)
{
    RequirePoints(x, y, np);
    if (np < 2)
        return;
    std::vector<PixelPoint> points;
    points.reserve(static_cast<std::size_t>(np));
    for (int i = 0; i < np; ++i) {
        const PixelPoint scr = Usr2Scr(x[i], y[i]);
        points.push_back(Scr2Pixel(scr.X, scr.Y));
    }
    VeltDev->Lines(points);
}

void VeltCls::VeltLineScr(double xi, double yi, double xf, double yf)
{
    const PixelPoint from = Scr2Pixel(xi, yi);
    const PixelPoint to = Scr2Pixel(xf, yf);
    VeltDev->Line(from, to);
}

// The segment is walked in twips along its unit direction. A zero length returns before the
// divide. LinPat is a non-const reference, and VeltDraw passes one copy of it to every segment of
// a polyline. The near range is clipped to the surface grown on every side by its larger
// dimension; with ScrW 15000 and ScrH 10000 that rectangle is -15000..30000 by -15000..25000.
void VeltCls::VeltTraLine(double xi, double yi, double xf, double yf, std::string& LinPat)
{
    const PixelPoint from = Usr2Scr(xi, yi);
    const PixelPoint to = Usr2Scr(xf, yf);
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    if (!std::isfinite(length))
        throw GraphError("a segment too long to measure");
    if (length == 0)
        return;
    const double ux = (to.X - from.X) / length;
    const double uy = (to.Y - from.Y) / length;
    // Only the part of the segment near the surface is dashed piece by
    // piece; the rest only moves the pattern on.
    const double margin = std::max(ScrW, ScrH);
    const DistanceRange near =
        InsideRectangle(from.X, from.Y, ux, uy, length, -margin, -margin, ScrW + margin, ScrH + margin);
    DashSegment(LinPat, length, near.From, near.To, [&](double a, double b) {
        VeltDev->Line(Scr2Pixel(from.X + a * ux, from.Y + a * uy), Scr2Pixel(from.X + b * ux, from.Y + b * uy));
    });
}

// Every point is converted first, so a non-finite point throws before anything is drawn. Dashed
// paths go through VeltTraLine segment by segment from the user values, and solid ones go as one
// polyline of rounded pixels. A window is refreshed afterwards.
void VeltCls::VeltDraw(const std::vector<double>& x, const std::vector<double>& y, int np)
{
    RequirePoints(x, y, np);
    if (np < 2)
        return;
    std::vector<PixelPoint> points;
    for (int i = 0; i < np; ++i)
        points.push_back(Usr2Scr(x[i], y[i]));
    if (VeltUseTra && kVeltPen > 0) {
        std::string pattern = VeltPenTra;
        for (int i = 1; i < np; ++i)
            VeltTraLine(x[i - 1], y[i - 1], x[i], y[i], pattern);
    } else {
        for (PixelPoint& p : points)
            p = {double(xScr2Pixel(p.X)), double(yScr2Pixel(p.Y))};
        VeltDev->Polyline(points);
    }
    if (!iPrinter)
        VeltRefresh();
}

// The last argument is ignored. On a window the inside is painted white before the outline is
// stroked; on a printer only the outline is drawn.
void VeltCls::VeltBox(double xi, double yi, double xf, double yf, double)
{
    const PixelPoint a = Scr2Pixel(xUsr2Scr(xi), yUsr2Scr(yi));
    const PixelPoint b = Scr2Pixel(xUsr2Scr(xf), yUsr2Scr(yf));
    const std::vector<PixelPoint> corners{a, {b.X, a.Y}, b, {a.X, b.Y}};
    if (!iPrinter)
        VeltDev->FillSolid(corners, kWindowBackground);
    VeltDev->Path(corners, PathPaint::Stroke);
}
