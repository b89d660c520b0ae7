/*
 * Tags each corner with the number of levels it reaches, sorts a triangle's corners by height, and
 * cuts the triangle at each level between its lowest and highest corner. ForEachBand grows a
 * polygon from the low corner upward and reports one band per level, then starts the next band
 * from the last cut. ForEachLevelLine reports just the cuts.
 */
#include "graphics/level_bands.h"

#include <array>
#include <cstddef>

namespace {

// With ascending levels, each caller's level lies strictly above one end and at or below the
// other, so to.Z never equals from.Z.
LevelPoint Between(const LevelPoint& from, const LevelPoint& to, double v)
{
    const double t = (v - from.Z) / (to.Z - from.Z);
    return {from.X + t * (to.X - from.X), from.Y + t * (to.Y - from.Y), v};
}

// The points of one band polygon: the largest is a band that holds C between
// two levels (C, Q, P and the P, Q of the next level).
class BandPolygon {
public:
    void Start(std::initializer_list<LevelPoint> points)
    {
        size_ = 0;
        for (const LevelPoint& p : points)
            Add(p);
    }
    void Add(const LevelPoint& p) { points_[size_++] = p; }
    std::span<const LevelPoint> Points() const { return {points_.data(), size_}; }

private:
    std::array<LevelPoint, 5> points_{};
    std::size_t size_ = 0;
};

}  // namespace

// Counts the leading levels at or below h and stops at the first one above it. With ascending
// levels this is how many levels h reaches, 0..nValLev; for example, levels 1, 2, 3 and h = 2 give
// 2.
int VeltLevIndex(double h, const std::vector<float>& ValLev, int nValLev)
{
    int count = 0;
    for (int k = 1; k <= nValLev; ++k) {
        if (h < ValLev[static_cast<std::size_t>(k - 1)])
            break;
        ++count;
    }
    return count;
}

// Three comparisons put the highest corner in A, the middle one in C and the lowest in B.
SortedCorners SortCorners(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3)
{
    SortedCorners s;
    if (c1.At.Z >= c2.At.Z) {
        s.A = c1;
        s.B = c2;
    } else {
        s.A = c2;
        s.B = c1;
    }
    if (c3.At.Z >= s.A.At.Z) {
        s.C = s.A;
        s.A = c3;
    } else if (c3.At.Z >= s.B.At.Z) {
        s.C = c3;
    } else {
        s.C = s.B;
        s.B = c3;
    }
    return s;
}

LevelCrossing CrossLevel(const SortedCorners& s, int m, double v)
{
    const LevelPoint P = Between(s.B.At, s.A.At, v);
    // Q lies on B-C while the level is at or below C, and on C-A above it.
    const LevelPoint Q = m <= s.C.Lev ? Between(s.B.At, s.C.At, v) : Between(s.A.At, s.C.At, v);
    return {P, Q};
}

void ForEachBand(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                 const std::vector<float>& ValLev, const BandSink& fill)
{
    const SortedCorners s = SortCorners(c1, c2, c3);
    BandPolygon polygon;
    // B and A reach the same levels, so the whole triangle is one band, Lev + 1.
    if (s.B.Lev == s.A.Lev) {
        polygon.Start({s.B.At, s.C.At, s.A.At});
        fill(s.B.Lev + 1, polygon.Points());
        return;
    }
    // B starts the first band alone, or together with C when C reaches no more levels than B.
    if (s.B.Lev != s.C.Lev)
        polygon.Start({s.B.At});
    else
        polygon.Start({s.C.At, s.B.At});
    for (int m = s.B.Lev + 1; m <= s.A.Lev; ++m) {
        const LevelCrossing cut = CrossLevel(s, m, ValLev[static_cast<std::size_t>(m - 1)]);
        polygon.Add(cut.P);
        polygon.Add(cut.Q);
        fill(m, polygon.Points());
        // C reaches this level but not the next, so C lies inside the next band and starts it.
        if (m == s.C.Lev)
            polygon.Start({s.C.At, cut.Q, cut.P});
        else
            polygon.Start({cut.Q, cut.P});
    }
    // The top band closes at A.
    polygon.Add(s.A.At);
    fill(s.A.Lev + 1, polygon.Points());
}

void ForEachLevelLine(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                      const std::vector<float>& ValLev, const LevelLineSink& draw)
{
    const SortedCorners s = SortCorners(c1, c2, c3);
    for (int m = s.B.Lev + 1; m <= s.A.Lev; ++m) {
        const LevelCrossing cut = CrossLevel(s, m, ValLev[static_cast<std::size_t>(m - 1)]);
        draw(m, cut.P, cut.Q);
    }
}
