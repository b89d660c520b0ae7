// Levels on the triangles of a surface: bands of colour and level lines.
#include <vector>

#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"

// Fills one surface triangle band by band. ForEachBand numbers bands from 1, so band k takes
// colour HSBColLev[k - 1]. With Gray3d only the hue and saturation of that colour are kept, and
// the brightness comes from shade / 512; Surf3D's default shade of 255 gives about 0.5. Corners
// are in pixels and are rounded to whole pixels before each path.
void VeltCls::VeltLevFill3d(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                            const std::vector<float>& ValLev, const std::vector<Hsb>& HSBColLev, bool Gray3d,
                            double shade)
{
    VeltDev->SetFillStyle(0);
    std::vector<PixelPoint> pixels;
    ForEachBand(c1, c2, c3, ValLev, [&](int band, std::span<const LevelPoint> polygon) {
        const Hsb& colour = HSBColLev[static_cast<std::size_t>(band - 1)];
        VeltDev->SetFillColor(Gray3d ? HsbToRgb(colour.Hue, colour.Saturation, shade / 512) : HsbToRgb(colour));
        pixels.clear();
        for (const LevelPoint& p : polygon)
            pixels.push_back({double(RoundPixel(p.X)), double(RoundPixel(p.Y))});
        VeltDev->Path(pixels, PathPaint::Fill);
    });
}

// Draws one segment for each level that crosses the triangle, in that level's colour. Corners are
// in user units, because VeltLine maps them to the device. The pen colour is restored only when at
// least one segment changed it.
void VeltCls::VeltLevLine3d(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                            const std::vector<float>& ValLev, const std::vector<Hsb>& HSBColLev)
{
    const RgbColor savedFore = VeltDev->ForeColor();
    bool drawn = false;
    ForEachLevelLine(c1, c2, c3, ValLev, [&](int level, const LevelPoint& from, const LevelPoint& to) {
        VeltDev->SetForeColor(HsbToRgb(HSBColLev[static_cast<std::size_t>(level - 1)]));
        VeltLine(from.X, from.Y, to.X, to.Y);
        drawn = true;
    });
    if (drawn)
        VeltDev->SetForeColor(savedFore);
}
