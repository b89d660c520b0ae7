/*
 * Tests the contour code at two levels. ContourSegments is checked directly on sampled height
 * grids: a plane, a cone, and levels that pass exactly through grid points. VeltContour is checked
 * through a recording backend set up by the Contour fixture. It must draw each level's segments in
 * that level's colour, give the pen its colour back afterwards, and refuse bad input with a status
 * before it records any call. Endpoints are compared after rounding with Key, so that ends shared
 * by neighbouring segments count as equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <tuple>

#include "graphics/contour_lines.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"
#include "recorded_calls.h"

namespace {

// z(i, j) = f(x_i, y_j) on nx by ny points spread over xmin..xmax, ymin..ymax.
HeightGrid Sampled(int nx, int ny, float xmin, float xmax, float ymin, float ymax,
                   const std::function<double(double, double)>& f)
{
    // Indices run from 1 to nx and 1 to ny. The step is divided in float and then widened, so a
    // step of 2 over 2 intervals is exactly 1 and grid points land on whole numbers.
    HeightGrid z(nx, ny);
    for (int j = 1; j <= ny; ++j) {
        for (int i = 1; i <= nx; ++i) {
            const double x = xmin + (i - 1) * double((xmax - xmin) / float(nx - 1));
            const double y = ymin + (j - 1) * double((ymax - ymin) / float(ny - 1));
            z(i, j) = float(f(x, y));
        }
    }
    return z;
}

using End = std::pair<double, double>;

// Rounds both coordinates to 1e-9 so that the same end, computed by two neighbouring segments with
// tiny float differences, maps to one key.
End Key(const LevelPoint& p) { return {std::round(p.X * 1e9) / 1e9, std::round(p.Y * 1e9) / 1e9}; }

TEST(ContourLines, APlaneGivesStraightParallelSegmentsAtTheRightPlaces)
{
    // z = 2x + 1 over x 0..3, y 0..2 on 4 x 3 points: level v lies at x = (v - 1) / 2
    const HeightGrid z = Sampled(4, 3, 0, 3, 0, 2, [](double x, double) { return 2 * x + 1; });
    const std::vector<float> levels{2, 4.5f, 6};
    // The trailing 3 is the number of levels to use from the vector.
    const std::vector<ContourSegment> segments = ContourSegments(0, 3, 0, 2, z, 4, 3, levels, 3);
    std::map<int, double> covered;  // the length in y that each level's segments span
    for (const ContourSegment& s : segments) {
        // Level is a 1-based index into levels. For example, level 2 is 4.5, so its x is (4.5 - 1)
        // / 2 = 1.75.
        const double x = (levels[std::size_t(s.Level - 1)] - 1) / 2;
        EXPECT_NEAR(s.From.X, x, 1e-6) << "level " << s.Level;
        EXPECT_NEAR(s.To.X, x, 1e-6) << "level " << s.Level;
        // Summing the y spans shows that each level crosses the full height of 2 exactly once,
        // with no gaps or overlaps.
        covered[s.Level] += std::fabs(s.To.Y - s.From.Y);
    }
    for (int m = 1; m <= 3; ++m)
        EXPECT_NEAR(covered[m], 2, 1e-6) << "level " << m << " crosses the whole map once";
}

TEST(ContourLines, AConeGivesAClosedRing)
{
    // a cone of height 0 at the centre falling to -5 at distance 5: level -2.5 is a ring
    const HeightGrid z = Sampled(21, 21, -5, 5, -5, 5, [](double x, double y) { return -std::hypot(x, y); });
    // 21 points over -5..5 give a step of 0.5. The 0.1 tolerance below allows for interpolating
    // linearly across a cone.
    const std::vector<ContourSegment> segments = ContourSegments(-5, 5, -5, 5, z, 21, 21, {-2.5f}, 1);
    ASSERT_FALSE(segments.empty());
    // On a closed ring every end is shared by exactly two segments, so any count other than 2
    // marks a loose end or a branch.
    std::map<End, int> ends;
    for (const ContourSegment& s : segments) {
        ++ends[Key(s.From)];
        ++ends[Key(s.To)];
        for (const LevelPoint& p : {s.From, s.To})
            EXPECT_NEAR(std::hypot(p.X, p.Y), 2.5, 0.1);
    }
    for (const auto& [at, count] : ends)
        EXPECT_EQ(count, 2) << "an open end at " << at.first << ' ' << at.second;
}

TEST(ContourLines, ALevelThroughGridPointsDrawsNoEmptyOrRepeatedSegment)
{
    const struct {
        const char* what;
        std::function<double(double, double)> f;
        float level;
        int segments;
    } cases[] = {
        // the line x = 1 runs along cell edges: once per row
        {"a plane with a level through a column of points", [](double x, double) { return x; }, 1, 3},
        // both triangles beside the ridge have it as their edge
        {"a ridge at the level", [](double x, double) { return -std::fabs(x - 1); }, 0, 3},
        // the level touches a single peak point: nothing to draw
        {"a peak at the level", [](double x, double y) { return x == 1 && y == 1 ? 1.0 : 0.0; }, 1, 0},
        // a hollow point at the level: it is the lowest corner everywhere
        {"a hollow at the level", [](double x, double y) { return x == 1 && y == 1 ? -1.0 : 0.0; }, -1, 0},
    };
    for (const auto& c : cases) {
        // Grid points sit at whole x and y, so the level passes exactly through them and the point
        // tests in f hold exactly.
        const HeightGrid z = Sampled(3, 4, 0, 2, 0, 3, c.f);
        const std::vector<ContourSegment> segments = ContourSegments(0, 2, 0, 3, z, 3, 4, {c.level}, 1);
        EXPECT_EQ(int(segments.size()), c.segments) << c.what;
        std::set<std::pair<End, End>> seen;
        for (const ContourSegment& s : segments) {
            EXPECT_NE(Key(s.From), Key(s.To)) << c.what << ": a segment of no length";
            const End a = Key(s.From), b = Key(s.To);
            // minmax makes the pair independent of direction, so a segment drawn once in each
            // direction still counts as a repeat.
            EXPECT_TRUE(seen.insert(std::minmax(a, b)).second) << c.what << ": a segment drawn twice";
        }
    }
}

class Contour : public ::testing::Test {
protected:
    // Scale 2 on a page set up as "LANDSCAPE"; every test in the fixture needs this call to
    // succeed first.
    void SetUp() override { ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2)); }
    // false selects a window rather than a printer, and the size is 20 x 28.
    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

TEST_F(Contour, EachLevelIsDrawnInItsColourAndThePenGetsItsColourBack)
{
    // Points sit at x = 2, 6 and 10, so level 4 crosses only the first cell column and level 8
    // only the second.
    const HeightGrid z = Sampled(3, 2, 2, 10, 3, 8, [](double x, double) { return x; });
    dev.VeltColor(Rgb(1, 2, 3));
    // Clearing after VeltColor leaves only the calls that VeltContour makes.
    window.Calls.clear();
    ASSERT_EQ(dev.VeltContour(2, 10, 3, 8, z, 3, 2, {4, 8}, {Rgb(255, 0, 0), Rgb(0, 0, 255)}, 2),
              Plot3DStatus::Drawn);
    std::vector<RgbColor> lineColours;
    RgbColor fore = Rgb(1, 2, 3);
    // Replays the calls, keeping the current foreground colour so that each Line can be matched
    // with the colour it was drawn in.
    for (const std::string& c : window.Calls) {
        const RecordedCall call = ParseCall(c);
        if (call.name == "SetForeColor")
            fore = RgbColor(call.numbers[0]);
        if (call.name == "Line") {
            lineColours.push_back(fore);
            // the plane z = x: the level's x on both ends
            const double x = fore == Rgb(255, 0, 0) ? 4 : 8;
            // The 0.51 tolerance allows for the pixel rounding of both sides.
            EXPECT_NEAR(call.numbers[0], dev.xUsr2Pixel(x), 0.51) << c;
            EXPECT_NEAR(call.numbers[2], dev.xUsr2Pixel(x), 0.51) << c;
        }
    }
    // one cell crossed per level, two triangles each
    EXPECT_EQ(lineColours, (std::vector<RgbColor>{Rgb(255, 0, 0), Rgb(255, 0, 0), Rgb(0, 0, 255), Rgb(0, 0, 255)}));
    // The pen ends in the colour it had before the contour was drawn.
    EXPECT_EQ(window.ForeColor(), Rgb(1, 2, 3));
}

TEST_F(Contour, InputItCannotDrawIsRefusedBeforeAnythingIsDrawn)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const HeightGrid good = Sampled(3, 3, 0, 2, 0, 2, [](double x, double y) { return x + y; });
    HeightGrid withNan = good;
    withNan(2, 2) = nan;
    // The colours are given as raw RgbColor values 0 and 0xFF.
    const std::vector<RgbColor> two{0, 0xFF};
    const struct {
        const char* what;
        HeightGrid z;
        float xmax;
        int nx, ny;
        std::vector<float> levels;
        std::vector<RgbColor> colours;
        int nl;
        Plot3DStatus status;
    } cases[] = {
        {"one column", good, 2, 1, 3, {1, 2}, two, 2, Plot3DStatus::BadGridSize},
        {"one row", good, 2, 3, 1, {1, 2}, two, 2, Plot3DStatus::BadGridSize},
        {"no levels", good, 2, 3, 3, {}, {}, 0, Plot3DStatus::NoLevels},
        {"fewer colours than levels", good, 2, 3, 3, {1, 2}, {0}, 2, Plot3DStatus::LevelsMissing},
        {"heights smaller than the grid", good, 2, 4, 3, {1, 2}, two, 2, Plot3DStatus::HeightsMissing},
        {"a height without a value", withNan, 2, 3, 3, {1, 2}, two, 2, Plot3DStatus::HeightNotFinite},
        {"a level without a value", good, 2, 3, 3, {1, nan}, two, 2, Plot3DStatus::LevelNotFinite},
        {"a rectangle without an end", good, nan, 3, 3, {1, 2}, two, 2, Plot3DStatus::BadBox},
    };
    // Each case must return its own status and leave the window without a single recorded call.
    for (const auto& c : cases) {
        window.Calls.clear();
        EXPECT_EQ(dev.VeltContour(0, c.xmax, 0, 2, c.z, c.nx, c.ny, c.levels, c.colours, c.nl), c.status) << c.what;
        EXPECT_TRUE(window.Calls.empty()) << c.what;
    }
}

}  // namespace
