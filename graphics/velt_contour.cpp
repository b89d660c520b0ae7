// Contour maps of a grid of heights.
#include <cmath>
#include <cstddef>
#include <vector>

#include "graphics/contour_lines.h"
#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"

namespace {

// Each test returns the first failure it finds, in this order: grid size, heights covering nx by
// ny, level count, level arrays long enough, finite levels, box, finite heights. Drawn means every
// test passed.
Plot3DStatus CheckContour(float xmin, float xmax, float ymin, float ymax, const HeightGrid& z, int nx, int ny,
                          const std::vector<float>& VLev, const std::vector<RgbColor>& CLev, int nl)
{
    // At least two points per side, because the grid spacing below divides by nx - 1 and ny - 1,
    // which is zero when nx is 1.
    if (nx < 2 || ny < 2)
        return Plot3DStatus::BadGridSize;
    if (z.Nx() < nx || z.Ny() < ny)
        return Plot3DStatus::HeightsMissing;
    if (nl <= 0)
        return Plot3DStatus::NoLevels;
    if (VLev.size() < static_cast<std::size_t>(nl) || CLev.size() < static_cast<std::size_t>(nl))
        return Plot3DStatus::LevelsMissing;
    for (int k = 0; k < nl; ++k) {
        if (!std::isfinite(VLev[static_cast<std::size_t>(k)]))
            return Plot3DStatus::LevelNotFinite;
    }
    // Spacing of grid columns, e.g. xmin 0, xmax 10, nx 6 gives dx 2. A NaN or infinite xmax or
    // ymax shows up as a non-finite dx or dy, so those two are not tested on their own.
    const float dx = (xmax - xmin) / static_cast<float>(nx - 1);
    const float dy = (ymax - ymin) / static_cast<float>(ny - 1);
    if (!std::isfinite(xmin) || !std::isfinite(ymin) || !std::isfinite(dx) || !std::isfinite(dy))
        return Plot3DStatus::BadBox;
    return z.AllFinite(nx, ny) ? Plot3DStatus::Drawn : Plot3DStatus::HeightNotFinite;
}

}  // namespace

Plot3DStatus VeltCls::VeltContour(float xmin, float xmax, float ymin, float ymax, const HeightGrid& z, int nx,
                                  int ny, const std::vector<float>& VLev, const std::vector<RgbColor>& CLev, int nl)
{
    // Any status other than Drawn returns before anything is put on the page or the foreground
    // colour is touched.
    const Plot3DStatus status = CheckContour(xmin, xmax, ymin, ymax, z, nx, ny, VLev, CLev, nl);
    if (status != Plot3DStatus::Drawn)
        return status;
    const std::vector<ContourSegment> segments = ContourSegments(xmin, xmax, ymin, ymax, z, nx, ny, VLev, nl);
    const RgbColor savedFore = VeltDev->ForeColor();
    for (const ContourSegment& s : segments) {
        // Segment levels count from 1, so level 1 is drawn in CLev[0] and level nl in CLev[nl -
        // 1].
        VeltDev->SetForeColor(CLev[static_cast<std::size_t>(s.Level - 1)]);
        try {
            VeltLine(s.From.X, s.From.Y, s.To.X, s.To.Y);
        } catch (const GraphError&) {
            // A segment the page cannot place (far outside the user range)
            // is left out; the rest of the map is still drawn.
        }
        // The caller's foreground is put back after every segment, including one that threw a
        // GraphError, so it is unchanged when the loop ends.
        VeltDev->SetForeColor(savedFore);
    }
    return Plot3DStatus::Drawn;
}
