// Smooth curves through points: the natural cubic spline in pixels, with the
// pixel x as its parameter, drawn as one Bezier path.
#include "graphics/cubic_spline.h"
#include "graphics/graph_error.h"
#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"

void VeltCls::VeltCurve(const std::vector<double>& x, const std::vector<double>& y, int nPt)
{
    // nPt beyond either array's size throws. A zero or negative nPt skips this test and returns at
    // the next one with nothing drawn.
    if (nPt > 0 && (static_cast<std::size_t>(nPt) > x.size() || static_cast<std::size_t>(nPt) > y.size()))
        throw GraphError("more points asked for than the arrays hold");
    if (nPt < 2)
        return;
    const std::size_t n = static_cast<std::size_t>(nPt);
    std::vector<double> PX(n);
    std::vector<double> PY(n);
    for (std::size_t i = 0; i < n; ++i) {
        const PixelPoint scr = Usr2Scr(x[i], y[i]);
        PX[i] = xScr2Pixel(scr.X);
        PY[i] = yScr2Pixel(scr.Y);
    }
    const std::vector<double>& T = PX;
    std::vector<double> D2X;
    std::vector<double> D2Y;
    // Both splines use the pixel x values as their parameter. If two points round to the same
    // pixel column, that parameter repeats, VeltSpline fails, and the failure becomes a
    // GraphError.
    if (!VeltSpline(T, PY, kNaturalEnd, kNaturalEnd, D2Y) || !VeltSpline(T, PX, kNaturalEnd, kNaturalEnd, D2X))
        throw GraphError("a curve through two points of one pixel column");
    std::vector<double> C1X, C2X, C1Y, C2Y;
    VeltBezierCtrl(T, PX, D2X, C1X, C2X);
    VeltBezierCtrl(T, PY, D2Y, C1Y, C2Y);

    std::vector<PixelPoint> points;
    // The first point, then two control points and an end point for each of the n - 1 pieces,
    // gives 1 + 3(n - 1) = 3n - 2 points. For example, 4 points give 10.
    points.reserve(3 * n - 2);
    points.push_back({PX[0], PY[0]});
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // Control points are rounded to whole pixels, as the end points already are.
        points.push_back({double(RoundPixel(C1X[i])), double(RoundPixel(C1Y[i]))});
        points.push_back({double(RoundPixel(C2X[i])), double(RoundPixel(C2Y[i]))});
        points.push_back({PX[i + 1], PY[i + 1]});
    }
    VeltDev->PolyBezier(points);
    VeltRefresh();
}
