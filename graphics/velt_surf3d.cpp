// The surface of a grid of heights in parallel projection.
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "graphics/facet_shade.h"
#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"
#include "graphics/view_projection.h"

namespace {

constexpr int kMaxGridSide = 32767;
// Cells drawn between two refreshes of a window.
constexpr int kCellsPerRefresh = 200;
constexpr RgbColor kWhite = 0xFFFFFF;

// A user position that a single holds as a finite number.
bool FitsSingle(double v) { return std::fabs(v) <= std::numeric_limits<float>::max(); }

// A projected grid point: its user position, its device pixel, its height
// and, when levels are in use, its level index.
struct SurfPoint {
    float UsrX = 0;
    float UsrY = 0;
    std::int32_t PixX = 0;
    std::int32_t PixY = 0;
    float Z = 0;
    // Level index from VeltLevIndex, left at 0 when no levels are given.
    int Lev = 0;
};

FacetCorner Facet(const SurfPoint& p) { return {p.PixX, p.PixY, p.Z}; }
// Bands are filled directly in device pixels, so their corners are given in pixels.
LevelCorner InPixels(const SurfPoint& p) { return {{double(p.PixX), double(p.PixY), p.Z}, p.Lev}; }
// Level lines are drawn through VeltLine, which maps user coordinates, so their corners are given
// in user units.
LevelCorner InUserUnits(const SurfPoint& p) { return {{p.UsrX, p.UsrY, p.Z}, p.Lev}; }
PixelPoint Pixel(const SurfPoint& p) { return {double(p.PixX), double(p.PixY)}; }

// Checks run in a fixed order, and the first failure decides the status. With more colours than
// levels, bands need nValLev + 1 colours; with nValLev 4 and nColLev 7, five must be present. With
// equal counts, lines need nValLev colours. With fewer colours nothing is required, and levels are
// computed but neither bands nor lines are drawn.
Surf3DStatus CheckSurface(const HeightGrid& z, int nx, int ny, const std::vector<float>& ValLev, int nValLev,
                          const std::vector<Hsb>& HSBColLev, int nColLev)
{
    if (nx < 2 || ny < 2 || nx > kMaxGridSide || ny > kMaxGridSide)
        return Surf3DStatus::BadGridSize;
    if (z.Nx() < nx || z.Ny() < ny)
        return Surf3DStatus::HeightsMissing;
    if (nValLev > 0) {
        // Bands take one colour more than there are levels, lines one per level.
        const int coloursUsed = nColLev > nValLev ? nValLev + 1 : nColLev == nValLev ? nValLev : 0;
        if (ValLev.size() < static_cast<std::size_t>(nValLev) ||
            HSBColLev.size() < static_cast<std::size_t>(coloursUsed))
            return Surf3DStatus::LevelsMissing;
        for (int k = 0; k < nValLev; ++k) {
            if (!std::isfinite(ValLev[static_cast<std::size_t>(k)]))
                return Surf3DStatus::LevelNotFinite;
        }
    }
    return z.AllFinite(nx, ny) ? Surf3DStatus::Drawn : Surf3DStatus::HeightNotFinite;
}

}  // namespace

// Pixels per user unit along each axis, keeping the sign. The absolute product of the two is the
// pixel area of a unit square, which Surf3D passes to FacetShade.
double VeltCls::xPixelsPerUnit() const { return (xUsr2Scr(1) - xUsr2Scr(0)) / ScrW * PixW; }
double VeltCls::yPixelsPerUnit() const { return (yUsr2Scr(1) - yUsr2Scr(0)) / ScrH * PixH; }

Surf3DStatus VeltCls::Surf3D(float Xoc, float Yoc, float theta, float phi, float Vx, float Vy,
                             [[maybe_unused]] float Vz, const HeightGrid& z, int nx, int ny, bool Gray3d,
                             bool Col3d, const Hsb& HSBColSur, const std::vector<float>& ValLev, int nValLev,
                             const std::vector<Hsb>& HSBColLev, int nColLev)
{
    const Surf3DStatus status = CheckSurface(z, nx, ny, ValLev, nValLev, HSBColLev, nColLev);
    if (status != Surf3DStatus::Drawn)
        return status;

    const ViewProjection view(Xoc, Yoc, theta, phi, Vx, Vy);
    const double unitSquarePixels = std::fabs(xPixelsPerUnit() * yPixelsPerUnit());
    // User spacing between grid lines. For example, Vx 10 over nx 11 gives 1.
    const float dx = Vx / static_cast<float>(nx - 1);
    const float dy = Vy / static_cast<float>(ny - 1);
    const bool levels = nValLev > 0;
    const bool bands = levels && nColLev > nValLev;
    const bool lines = levels && nColLev == nValLev;

    // The grid is row-major by j with 1-based indices. With nx 3, at(2, 2) is element 1 * 3 + 1 =
    // 4.
    std::vector<SurfPoint> grid(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny));
    auto at = [&](int i, int j) -> SurfPoint& {
        return grid[static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx) + static_cast<std::size_t>(i - 1)];
    };
    for (int j = 1; j <= ny; ++j) {
        for (int i = 1; i <= nx; ++i) {
            SurfPoint& p = at(i, j);
            const UserPoint u = view.GridPoint(i, j, nx, ny, z(i, j));
            // This return comes before any device state is changed or anything is drawn.
            if (!FitsSingle(u.X) || !FitsSingle(u.Y))
                return Surf3DStatus::PositionNotFinite;
            p.UsrX = static_cast<float>(u.X);
            p.UsrY = static_cast<float>(u.Y);
            p.PixX = xUsr2Pixel(p.UsrX);
            p.PixY = yUsr2Pixel(p.UsrY);
            p.Z = z(i, j);
            p.Lev = levels ? VeltLevIndex(p.Z, ValLev, nValLev) : 0;
        }
    }

    const int savedFillStyle = VeltDev->FillStyle();
    const RgbColor savedFillColor = VeltDev->FillColor();
    VeltDev->SetFillStyle(0);
    // Base fill colour of the cells. With Gray3d it is replaced cell by cell.
    VeltDev->SetFillColor(Col3d ? HsbToRgb(HSBColSur) : kWhite);

    int cells = 0;
    std::vector<PixelPoint> quad(4);
    std::vector<PixelPoint> outline(5);
    for (int j = 1; j < ny; ++j) {
        // c3 and c0 are the cell's corners on columns i of rows j and j + 1, and c1 and c2 are on
        // column i + 1. After each cell the right corners become the left ones.
        SurfPoint c3 = at(1, j);
        SurfPoint c0 = at(1, j + 1);
        for (int i = 1; i < nx; ++i) {
            const SurfPoint c1 = at(i + 1, j + 1);
            const SurfPoint c2 = at(i + 1, j);

            // The cell is split along its diagonal from corner 0 to corner 2.
            double shadeLow = 255;   // triangle (0, 2, 3)
            double shadeHigh = 255;  // triangle (0, 2, 1)
            if (Gray3d) {
                shadeLow = FacetShade(Facet(c3), Facet(c2), Facet(c0), dx, dy, unitSquarePixels);
                shadeHigh = FacetShade(Facet(c1), Facet(c0), Facet(c2), dx, dy, unitSquarePixels);
            }
            // The plain quad fill uses the mean of the two triangle shades.
            const double shade = (shadeLow + shadeHigh) / 2;

            quad = {Pixel(c0), Pixel(c1), Pixel(c2), Pixel(c3)};
            outline = {Pixel(c0), Pixel(c1), Pixel(c2), Pixel(c3), Pixel(c0)};
            // In band mode the quad is not filled first; each triangle is filled by its level
            // bands.
            if (bands) {
                // Each triangle is filled separately, so each takes its own shade.
                VeltLevFill3d(InPixels(c0), InPixels(c2), InPixels(c3), ValLev, HSBColLev, Gray3d, shadeLow);
                VeltLevFill3d(InPixels(c0), InPixels(c2), InPixels(c1), ValLev, HSBColLev, Gray3d, shadeHigh);
            } else {
                if (Gray3d) {
                    const int grey = RoundPixel(shade);
                    VeltDev->SetFillColor(Col3d ? HsbToRgb(HSBColSur.Hue, HSBColSur.Saturation, shade / 512)
                                                : Rgb(grey, grey, grey));
                }
                VeltDev->Path(quad, PathPaint::Fill);
                // Level lines are drawn over the filled quad.
                if (lines) {
                    VeltLevLine3d(InUserUnits(c0), InUserUnits(c2), InUserUnits(c3), ValLev, HSBColLev);
                    VeltLevLine3d(InUserUnits(c0), InUserUnits(c2), InUserUnits(c1), ValLev, HSBColLev);
                }
            }
            // The outline repeats c0 to close the cell and is drawn after the fill and any lines.
            VeltDev->Polyline(outline);

            c0 = c1;
            c3 = c2;
            if (++cells == kCellsPerRefresh) {
                cells = 0;
                if (!iPrinter)
                    VeltDev->Refresh();
            }
        }
    }
    // Shows the cells drawn since the last periodic refresh.
    if (!iPrinter)
        VeltDev->Refresh();
    // Restores the fill state saved before drawing. Every early return happens before that state
    // was changed.
    VeltDev->SetFillStyle(savedFillStyle);
    VeltDev->SetFillColor(savedFillColor);
    return Surf3DStatus::Drawn;
}
