/*
 * Checks Surf3D, which draws a height grid as a projected surface of filled, outlined cells on a
 * recording window or printer. The tests cover the status returned for grids, levels and views it
 * refuses before any call, and how the counts of levels and colours choose colour bands, level
 * lines or a plain fill. They also check that fill settings and the pen colour are put back, how
 * often a window is refreshed, and the grey shade a tilted flat surface gets under different user
 * mappings.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// A landscape window of 28 x 20 cm at scale 2: 37.8 pixels per centimetre,
// user units are page centimetres.
class Surface : public ::testing::Test {
protected:
    // Each test starts from a fresh landscape graph at scale 2.
    void SetUp() override { ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2)); }

    // Counts the calls that begin with the given prefix, so Path also matches Path Fill and Line
    // also matches Lines.
    int Count(const std::string& call) const
    {
        return int(std::count_if(window.Calls.begin(), window.Calls.end(),
                                 [&](const std::string& c) { return c.rfind(call, 0) == 0; }));
    }
    // The fill colours set while drawing, in order.
    std::vector<RgbColor> FillColours() const
    {
        // Parses the decimal value that follows the 13 characters of SetFillColor and its space.
        std::vector<RgbColor> colours;
        for (const std::string& c : window.Calls) {
            if (c.rfind("SetFillColor ", 0) == 0)
                colours.push_back(RgbColor(std::stoul(c.substr(13))));
        }
        return colours;
    }

    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

// Heights rising along both sides: z = i + j on an n x n grid.
HeightGrid Slope(int n)
{
    // Indices run from 1 to n. z(i, j) = i + j gives heights from 2 to 2n, a plane rising along
    // both axes.
    HeightGrid z(n, n);
    for (int j = 1; j <= n; ++j) {
        for (int i = 1; i <= n; ++i)
            z(i, j) = float(i + j);
    }
    return z;
}

// Hue, saturation and brightness; the three colours differ only in hue.
const Hsb kRed{0, 1, 0.5f};
const std::vector<Hsb> kThreeColours{{0.0f, 1, 0.5f}, {0.3f, 1, 0.5f}, {0.6f, 1, 0.5f}};

TEST_F(Surface, AGridItCannotDrawIsRefusedBeforeAnythingIsDrawn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    HeightGrid withNan = Slope(3);
    withNan(2, 3) = nan;
    HeightGrid withInfinity = Slope(3);
    withInfinity(3, 1) = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        HeightGrid z;
        int nx, ny;
        std::vector<float> levels;
        int nValLev;
        int nColLev;
        Surf3DStatus status;
    } cases[] = {
        {"one column", Slope(3), 1, 3, {}, 0, 0, Surf3DStatus::BadGridSize},
        {"no rows", Slope(3), 3, 0, {}, 0, 0, Surf3DStatus::BadGridSize},
        {"beyond 16 bits", Slope(3), 32768, 3, {}, 0, 0, Surf3DStatus::BadGridSize},
        {"heights smaller than the grid", Slope(3), 4, 3, {}, 0, 0, Surf3DStatus::HeightsMissing},
        {"fewer levels than counted", Slope(3), 3, 3, {4}, 2, 3, Surf3DStatus::LevelsMissing},
        {"no colour for the top band", Slope(3), 3, 3, {3, 5, 7}, 3, 4, Surf3DStatus::LevelsMissing},
        {"a height without a value", withNan, 3, 3, {}, 0, 0, Surf3DStatus::HeightNotFinite},
        {"an infinite height", withInfinity, 3, 3, {}, 0, 0, Surf3DStatus::HeightNotFinite},
        {"a level without a value", Slope(3), 3, 3, {3, nan}, 2, 2, Surf3DStatus::LevelNotFinite},
        {"an infinite level", Slope(3), 3, 3, {-HUGE_VALF, 3}, 2, 3, Surf3DStatus::LevelNotFinite},
    };
    // Each bad input must return its status with no call recorded, so the input is checked before
    // drawing. A column count of 32768 lies beyond 16 bits. Asking for 4 colours when only 3 are
    // given counts as missing levels.
    for (const auto& c : cases) {
        window.Calls.clear();
        EXPECT_EQ(dev.Surf3D(14, 10, 45, 30, 10, 10, 5, c.z, c.nx, c.ny, true, true, kRed, c.levels, c.nValLev,
                             kThreeColours, c.nColLev),
                  c.status)
            << c.what;
        EXPECT_TRUE(window.Calls.empty()) << c.what;
    }
    // a view that places the grid nowhere
    const float inf = std::numeric_limits<float>::infinity();
    // A NaN or infinite value in the first or third view argument gives PositionNotFinite, again
    // before any call.
    for (const float at : {nan, inf}) {
        window.Calls.clear();
        EXPECT_EQ(dev.Surf3D(at, 10, 45, 30, 10, 10, 5, Slope(3), 3, 3, true, true, kRed, {}, 0, {}, 0),
                  Surf3DStatus::PositionNotFinite);
        EXPECT_EQ(dev.Surf3D(14, 10, at, 30, 10, 10, 5, Slope(3), 3, 3, true, true, kRed, {}, 0, {}, 0),
                  Surf3DStatus::PositionNotFinite);
        EXPECT_TRUE(window.Calls.empty());
    }
}

// Every cell is outlined by one Polyline whatever the levels are. With nColLev = nValLev + 1 each
// cell is filled in bands, so there are more than two fills per cell. With nColLev = nValLev,
// level lines are drawn over single fills. Any other count, including no levels or a negative
// count, falls back to one white fill per cell.
TEST_F(Surface, LevelsAndColoursChooseBandsLinesOrThePlainFill)
{
    // z = i + j on 3 x 3 points: 4 cells, heights 2 to 6, levels at 3 and 5
    const std::vector<float> levels{3, 5};
    const struct {
        const char* what;
        int nValLev, nColLev;
        bool bands, lines;
    } cases[] = {
        {"no levels", 0, 3, false, false},
        {"levels below zero", -1, 3, false, false},
        {"a colour for every band", 2, 3, true, false},
        {"a colour for every level", 2, 2, false, true},
        {"too few colours", 2, 1, false, false},
    };
    for (const auto& c : cases) {
        window.Calls.clear();
        // Sets a pen colour that must survive the drawing.
        dev.VeltColor(Rgb(1, 2, 3));
        ASSERT_EQ(dev.Surf3D(14, 10, 45, 30, 10, 10, 5, Slope(3), 3, 3, false, false, kRed, levels, c.nValLev,
                             kThreeColours, c.nColLev),
                  Surf3DStatus::Drawn)
            << c.what;
        EXPECT_EQ(Count("Polyline"), 4) << c.what << ": every cell is outlined";
        if (c.bands) {
            EXPECT_GT(Count("Path Fill"), 8) << c.what << ": triangles split into bands";
        } else {
            EXPECT_EQ(Count("Path Fill"), 4) << c.what << ": one fill per cell";
            EXPECT_EQ(FillColours()[0], 0xFFFFFFu) << c.what << ": white cells";
        }
        EXPECT_EQ(Count("Line") > 0, c.lines) << c.what;
        EXPECT_EQ(window.ForeColor(), Rgb(1, 2, 3)) << c.what << ": the pen keeps its colour";
    }
}

TEST_F(Surface, TheFillIsAsBeforeWhenItReturns)
{
    // The fill style and colour set before the call must still be the window's settings
    // afterwards.
    dev.VeltFillStyle(4);
    dev.VeltFillColor(Rgb(9, 8, 7));
    ASSERT_EQ(dev.Surf3D(14, 10, 45, 30, 10, 10, 5, Slope(4), 4, 4, true, true, kRed, {3, 5}, 2, kThreeColours, 3),
              Surf3DStatus::Drawn);
    EXPECT_EQ(window.FillStyle(), 4);
    EXPECT_EQ(window.FillColor(), Rgb(9, 8, 7));
}

TEST_F(Surface, AWindowIsRefreshedEvery200CellsAndAtTheEndAPrinterNever)
{
    // 402 by 2 points make 401 cells. Refreshes after cells 200 and 400, plus one at the end, give
    // 3.
    HeightGrid z(402, 2);  // 401 cells
    ASSERT_EQ(dev.Surf3D(14, 10, 45, 30, 10, 10, 5, z, 402, 2, false, false, kRed, {}, 0, {}, 0),
              Surf3DStatus::Drawn);
    EXPECT_EQ(Count("Refresh"), 3);
    EXPECT_EQ(window.Calls.back(), "SetFillColor 0") << "the fill is put back after the last refresh";

    // A printer at 150 dpi drawing the same grid records no Refresh at all.
    RecordingBackend printer{true, {20, 28}, 150};
    VeltCls paper;
    ASSERT_TRUE(paper.VeltGrStr(printer, "LANDSCAPE", 1));
    ASSERT_EQ(paper.Surf3D(14, 10, 45, 30, 10, 10, 5, z, 402, 2, false, false, kRed, {}, 0, {}, 0),
              Surf3DStatus::Drawn);
    EXPECT_EQ(std::count(printer.Calls.begin(), printer.Calls.end(), "Refresh"), 0);
}

// Takes the low byte, which is red. On a grey shade all three channels are equal.
int Grey(RgbColor c) { return int(c & 0xFF); }

TEST_F(Surface, AFlatSurfaceIsShadedByTheSquareRootOfTheCosineOfTheTilt)
{
    const HeightGrid flat(3, 3);
    // The expected grey is 255 × √cos θ. At 0° that is 255, at 60° it is 255 × 0.707 ≈ 180, and at
    // 80° it is 255 × 0.417 ≈ 106, each within 1.5.
    for (const double theta : {0.0, 30.0, 60.0, 80.0}) {
        window.Calls.clear();
        ASSERT_EQ(dev.Surf3D(14, 10, float(theta), 30, 10, 10, 5, flat, 3, 3, true, false, kRed, {}, 0, {}, 0),
                  Surf3DStatus::Drawn);
        const std::vector<RgbColor> fills = FillColours();
        ASSERT_EQ(fills.size(), 6u) << "the start, one per cell and the fill put back";
        for (std::size_t k = 1; k <= 4; ++k)
            EXPECT_NEAR(Grey(fills[k]), 255 * std::sqrt(std::cos(theta * std::numbers::pi / 180)), 1.5) << theta;
    }
    // a coloured surface seen face-on keeps the pure colour
    window.Calls.clear();
    // With the colour flag set and both view angles at 0, every cell keeps kRed's hue without any
    // darkening.
    ASSERT_EQ(dev.Surf3D(14, 10, 0, 0, 10, 10, 5, flat, 3, 3, true, true, kRed, {}, 0, {}, 0), Surf3DStatus::Drawn);
    const std::vector<RgbColor> fills = FillColours();
    ASSERT_EQ(fills.size(), 6u);
    for (std::size_t k = 1; k <= 4; ++k)
        EXPECT_EQ(fills[k], Rgb(254, 0, 0));
}

TEST_F(Surface, ShadesDoNotDependOnWhereTheMappingPutsItsOrigin)
{
    // A 6 by 5 grid of sin·cos heights gives cells tilted in many directions.
    HeightGrid z(6, 5);
    for (int j = 1; j <= 5; ++j) {
        for (int i = 1; i <= 6; ++i)
            z(i, j) = float(2 * std::sin(i * 0.9) * std::cos(j * 0.7));
    }
    const struct {
        const char* what;
        double userAtLeft;  // user x at the left edge of the page
    } mappings[] = {{"page centimetres", 0}, {"shifted far", 100}, {"user x 1 on pixel 0", 1}, {"shifted back", -7}};
    std::vector<RgbColor> reference;
    for (const auto& m : mappings) {
        // Each mapping shifts user x by userAtLeft, and the surface's first position argument is
        // shifted by the same amount. The same cells therefore land on the same pixels, and their
        // shades must match those of the first mapping within one grey step.
        ASSERT_TRUE(dev.VeltXMap(0, 28, m.userAtLeft, m.userAtLeft + 28));
        window.Calls.clear();
        ASSERT_EQ(dev.Surf3D(float(14 + m.userAtLeft), 10, 50, 30, 10, 8, 5, z, 6, 5, true, false, kRed, {}, 0, {},
                             0),
                  Surf3DStatus::Drawn);
        const std::vector<RgbColor> fills = FillColours();
        if (reference.empty()) {
            reference = fills;
            continue;
        }
        ASSERT_EQ(fills.size(), reference.size()) << m.what;
        for (std::size_t k = 0; k < fills.size(); ++k)
            EXPECT_NEAR(Grey(fills[k]), Grey(reference[k]), 1) << m.what << " cell " << k;
    }
}

}  // namespace
