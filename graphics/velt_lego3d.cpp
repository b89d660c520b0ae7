// The 3D bar chart of a grid of heights.
#include <cmath>
#include <cstddef>
#include <vector>

#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"
#include "graphics/view_projection.h"

namespace {

constexpr RgbColor kWhite = 0xFFFFFF;

Plot3DStatus CheckLego(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy, const HeightGrid& z, int nx,
                       int ny)
{
    if (nx < 1 || ny < 1)
        return Plot3DStatus::BadGridSize;
    if (z.Nx() < nx || z.Ny() < ny)
        return Plot3DStatus::HeightsMissing;
    for (const float v : {Xoc, Yoc, theta, phi, Vx, Vy}) {
        if (!std::isfinite(v))
            return Plot3DStatus::BadBox;
    }
    if (Vx == 0 || Vy == 0)
        return Plot3DStatus::BadBox;
    return z.AllFinite(nx, ny) ? Plot3DStatus::Drawn : Plot3DStatus::HeightNotFinite;
}

// The grey of a face whose normal makes an angle of cosine ratio with the
// line of sight.
RgbColor FaceGrey(double ratio)
{
    const int n = RoundPixel(255 * std::pow(ratio, 0.25));
    return Rgb(n, n, n);
}

}  // namespace

Plot3DStatus VeltCls::VeltLego3d(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy,
                                 [[maybe_unused]] float Vz, const HeightGrid& z, int nx, int ny, bool Gray3d,
                                 [[maybe_unused]] bool Col3d)
{
    const Plot3DStatus status = CheckLego(Xoc, Yoc, theta, phi, Vx, Vy, z, nx, ny);
    if (status != Plot3DStatus::Drawn)
        return status;

    const ViewProjection view(Xoc, Yoc, theta, phi, Vx, Vy);
    const double axS = view.Ax() / nx, bxS = view.Bx() / nx;
    const double ayS = view.Ay() / ny, byS = view.By() / ny;
    const double dx = double(Vx) / nx, dy = double(Vy) / ny;
    const double sinTheta = view.SinTheta();
    const double rY = std::fabs(sinTheta * axS / dx);
    const double rX = std::fabs(sinTheta * ayS / dy);
    // The projected area of a base cell over its true area, as the cross
    // product of its two page steps: the difference of squares it equals
    // cancels to a small negative number at a side view.
    const double rT = std::fabs(axS * byS - bxS * ayS) / std::fabs(dx * dy);

    const int savedFillStyle = VeltDev->FillStyle();
    const RgbColor savedFillColor = VeltDev->FillColor();
    VeltDev->SetFillStyle(0);
    VeltDev->SetFillColor(kWhite);

    // Base corner (i, j) of the division, i = 0..nx, j = 0..ny, in pixels,
    // and the pixel y of the same corner raised by h.
    auto baseX = [&](int i, int j) { return view.X0() + i * axS + j * ayS; };
    auto baseY = [&](int i, int j) { return view.Y0() + i * bxS + j * byS; };
    auto bottom = [&](int i, int j) {
        return PixelPoint{double(xUsr2Pixel(baseX(i, j))), double(yUsr2Pixel(baseY(i, j)))};
    };
    auto top = [&](int i, int j, double h) {
        return PixelPoint{double(xUsr2Pixel(baseX(i, j))), double(yUsr2Pixel(baseY(i, j) + h))};
    };
    auto face = [&](double ratio, std::vector<PixelPoint> points) {
        if (Gray3d)
            VeltDev->SetFillColor(FaceGrey(ratio));
        VeltDev->Path(points, PathPaint::StrokeAndFill);
    };
    for (int j = 1; j <= ny; ++j) {
        for (int i = 1; i <= nx; ++i) {
            const double h = double(z(i, j)) * sinTheta;
            face(rY, {bottom(i - 1, j), bottom(i, j), top(i, j, h), top(i - 1, j, h)});
            face(rX, {bottom(i, j), bottom(i, j - 1), top(i, j - 1, h), top(i, j, h)});
            face(rT, {top(i, j, h), top(i, j - 1, h), top(i - 1, j - 1, h), top(i - 1, j, h)});
        }
    }
    if (!iPrinter)
        VeltDev->Refresh();
    VeltDev->SetFillStyle(savedFillStyle);
    VeltDev->SetFillColor(savedFillColor);
    return Plot3DStatus::Drawn;
}
