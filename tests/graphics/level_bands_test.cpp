/*
 * Tests the contour helpers on single triangles. VeltLevIndex counts how many leading sorted
 * levels lie at or below a height, and Corner stores that index with each corner for the walkers
 * to use. ForEachLevelLine reports one segment for each level crossing a triangle. ForEachBand
 * splits the triangle into one polygon per band between consecutive levels. A seeded random test
 * checks these bands on 2000 triangles: that each polygon is simple and turns the same way, stays
 * inside the triangle and on its plane, stays within its band's height range, and that the areas
 * together add up to the triangle.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>

#include "graphics/level_bands.h"

namespace {

TEST(VeltLevIndex, CountsTheLevelsNotAboveAHeight)
{
    const std::vector<float> levels{1, 2, 3};
    const struct {
        double h;
        int nValLev;
        int index;
    } cases[] = {
        {0.99, 3, 0}, {1, 3, 1}, {1.5, 3, 1}, {2, 3, 2}, {3, 3, 3}, {10, 3, 3},
        {10, 2, 2},   // only the levels counted in
        {10, 0, 0},  {10, -4, 0},
    };
    // nValLev caps how many levels are looked at, and a count of zero or less gives index 0.
    for (const auto& c : cases)
        EXPECT_EQ(VeltLevIndex(c.h, levels, c.nValLev), c.index) << c.h << " of " << c.nValLev;
    // counting stops at the first level above the height
    EXPECT_EQ(VeltLevIndex(1.5, {2, 1}, 2), 0);
}

LevelCorner Corner(double x, double y, double z, const std::vector<float>& levels)
{
    // The index is the count of levels at or below z, so z 1.5 over levels {1, 2, 4} gives 1.
    return {{x, y, z}, VeltLevIndex(z, levels, int(levels.size()))};
}

std::vector<std::pair<int, std::pair<LevelPoint, LevelPoint>>> Lines(const LevelCorner& a, const LevelCorner& b,
                                                                   const LevelCorner& c,
                                                                   const std::vector<float>& levels)
{
    std::vector<std::pair<int, std::pair<LevelPoint, LevelPoint>>> lines;
    // Keeps each reported level number m with its two end points, in the order they were reported.
    ForEachLevelLine(a, b, c, levels, [&](int m, const LevelPoint& p, const LevelPoint& q) {
        lines.push_back({m, {p, q}});
    });
    return lines;
}

TEST(LevelLines, ALevelAtTheTopCornerIsDrawnOneAtTheBottomCornerIsNot)
{
    const std::vector<float> levels{1, 2, 4};
    const LevelCorner low = Corner(0, 0, 1, levels);
    const LevelCorner mid = Corner(10, 0, 1.5, levels);
    const LevelCorner top = Corner(0, 10, 2, levels);
    const auto lines = Lines(low, mid, top, levels);
    ASSERT_EQ(lines.size(), 1u) << "level 1 lies on the lowest corner";
    // m counts levels from 1, so 2 is the level of value 2, which is the height of the top corner.
    EXPECT_EQ(lines[0].first, 2);
    // level 2 at the highest corner: both ends meet there
    EXPECT_DOUBLE_EQ(lines[0].second.first.X, 0);
    EXPECT_DOUBLE_EQ(lines[0].second.first.Y, 10);
    EXPECT_DOUBLE_EQ(lines[0].second.second.X, 0);
    EXPECT_DOUBLE_EQ(lines[0].second.second.Y, 10);

    // All three heights have index 2, since no level lies between 2 and 4, so no line is reported.
    EXPECT_TRUE(Lines(Corner(0, 0, 2.1, levels), Corner(1, 0, 3.9, levels), Corner(0, 1, 2.5, levels), levels).empty())
        << "all corners in one band";
}

TEST(LevelLines, CrossTheTriangleWhereTheHeightIsTheLevel)
{
    const std::vector<float> levels{0.5, 1.5, 2.5};
    // heights 0 at (0,0), 3 at (30,0), 2 at (0,20): level v at x = 10 v on the bottom edge
    const auto lines = Lines(Corner(0, 20, 2, levels), Corner(0, 0, 0, levels), Corner(30, 0, 3, levels), levels);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& [m, ends] : lines) {
        const double v = levels[std::size_t(m - 1)];
        EXPECT_NEAR(ends.first.X, 10 * v, 1e-12);
        EXPECT_NEAR(ends.first.Y, 0, 1e-12);
        // the other end on an edge of the middle corner, where the height is v
        const LevelPoint q = ends.second;
        // The plane through the corners has height (x + y) / 10: (30,0) gives 3 and (0,20) gives
        // 2.
        EXPECT_NEAR(0.1 * (q.X + q.Y), v, 1e-12) << m;
        // Levels 0.5 and 1.5 end on the edge x = 0, below the middle corner; level 2.5 ends on the
        // edge from (30,0) to (0,20).
        EXPECT_TRUE(q.X == 0 || std::fabs(q.X / 30 + q.Y / 20 - 1) < 1e-12) << m;
    }
}

// Twice the signed area of a polygon.
double TwiceArea(std::span<const LevelPoint> p)
{
    double sum = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const LevelPoint& a = p[k];
        const LevelPoint& b = p[(k + 1) % p.size()];
        // This is the shoelace sum; it is positive when the corners run counterclockwise with x to
        // the right and y upward.
        sum += a.X * b.Y - b.X * a.Y;
    }
    return sum;
}

double Cross(const LevelPoint& o, const LevelPoint& a, const LevelPoint& b)
{
    // The z part of (a - o) x (b - o): positive when b lies left of the line from o through a, and
    // zero when the three points are in line.
    return (a.X - o.X) * (b.Y - o.Y) - (a.Y - o.Y) * (b.X - o.X);
}

bool ProperlyCross(const LevelPoint& a, const LevelPoint& b, const LevelPoint& c, const LevelPoint& d)
{
    const double d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    // Only strict sign changes count, so segments that merely touch, or that lie along the same
    // line, are not reported as crossing.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// No two edges that do not share a corner cross each other.
bool IsSimple(std::span<const LevelPoint> p)
{
    const std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            // j starts two past i to skip neighbouring edges; the last edge and the first also
            // share a corner, and that wrap-around pair is skipped here.
            if (i == 0 && j == n - 1)
                continue;
            if (ProperlyCross(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

TEST(LevelBands, TheBandsOfATriangleTileIt)
{
    // The fixed seed makes every run draw the same triangles, so a failing trial can be repeated.
    std::mt19937 random(20261214);
    std::uniform_real_distribution<double> position(-100, 100);
    std::uniform_real_distribution<double> height(-5, 5);
    std::uniform_int_distribution<int> levelCount(1, 9);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<float> levels(std::size_t(levelCount(random)));
        for (float& v : levels)
            v = float(height(random));
        // The levels are sorted because VeltLevIndex stops counting at the first level above the
        // height.
        std::sort(levels.begin(), levels.end());
        const LevelCorner corners[3] = {Corner(position(random), position(random), height(random), levels),
                                        Corner(position(random), position(random), height(random), levels),
                                        Corner(position(random), position(random), height(random), levels)};
        const LevelPoint& p0 = corners[0].At;
        const LevelPoint& p1 = corners[1].At;
        const LevelPoint& p2 = corners[2].At;
        const double triangle = Cross(p0, p1, p2);
        // the height over the triangle as a plane, by barycentric weights
        auto weights = [&](const LevelPoint& p) {
            // Each weight is a sub-triangle's area over the whole triangle's: w1 puts p in place
            // of p0, so p0 itself gives (1, 0, 0).
            const double w1 = Cross(p, p1, p2) / triangle, w2 = Cross(p0, p, p2) / triangle;
            return std::array<double, 3>{w1, w2, 1 - w1 - w2};
        };

        std::ostringstream where;
        where << "trial " << trial;
        double areas = 0;
        double turn = 0;
        // Bands are numbered upward from one past the lowest corner's index. Band k lies between
        // level k-1 and level k, with levels counted from 1.
        int expectedBand = std::min({corners[0].Lev, corners[1].Lev, corners[2].Lev}) + 1;
        ForEachBand(corners[0], corners[1], corners[2], levels, [&](int band, std::span<const LevelPoint> polygon) {
            EXPECT_EQ(band, expectedBand++) << where.str();
            EXPECT_GE(polygon.size(), 3u) << where.str();
            EXPECT_TRUE(IsSimple(polygon)) << where.str() << " band " << band;
            // all polygons turn the same way, so none folds back over another
            const double area = TwiceArea(polygon);
            // The first polygon's signed area sets the direction every later polygon must turn.
            if (turn == 0)
                turn = area;
            // The tolerance scales with the triangle's squared doubled area, so near-zero slivers
            // of either sign still pass.
            EXPECT_GE(area * turn, -1e-9 * triangle * triangle) << where.str() << " turns the other way";
            areas += std::fabs(area);
            // Band 1 has no level below it, and band levels.size() + 1 has none above; the
            // infinities leave those sides open.
            const double below = band >= 2 ? levels[std::size_t(band - 2)] : -HUGE_VAL;
            const double above = band <= int(levels.size()) ? levels[std::size_t(band - 1)] : HUGE_VAL;
            for (const LevelPoint& p : polygon) {
                const auto w = weights(p);
                // The allowance grows as the triangle gets small compared with the 200-wide square
                // its corners are drawn from.
                const double scale = 1e-9 * (1 + std::fabs(200 * 200 / triangle));
                EXPECT_GE(std::min({w[0], w[1], w[2]}), -scale) << where.str() << " point outside";
                EXPECT_NEAR(w[0] * p0.Z + w[1] * p1.Z + w[2] * p2.Z, p.Z, 1e-9 + scale * 10)
                    << where.str() << " height off the plane";
                EXPECT_GE(p.Z, below) << where.str() << " band " << band;
                EXPECT_LE(p.Z, above) << where.str() << " band " << band;
            }
        });
        // After the last band the counter is one past it, which shows the bands ran from min + 1
        // to max + 1 with none skipped.
        EXPECT_EQ(expectedBand, std::max({corners[0].Lev, corners[1].Lev, corners[2].Lev}) + 2) << where.str();
        // Both sides are doubled areas, so the bands tile the triangle exactly when their absolute
        // areas sum to it.
        EXPECT_NEAR(areas, std::fabs(triangle), 1e-9 * std::fabs(triangle) + 1e-9) << where.str();
        // Stopping at the first failing trial keeps one fault from repeating its messages across
        // thousands of trials.
        if (HasFailure())
            return;
    }
}

}  // namespace
