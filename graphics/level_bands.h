#pragma once
// Height levels across one triangle of a surface. The levels split the
// heights into bands: band 1 below the first level, band k from level k - 1
// (included) up to level k, the last band at and above the last level. A
// triangle is cut along the straight lines where each level crosses it
// (heights are taken to vary linearly over the triangle), which gives one
// polygon per band that the triangle reaches; together they tile the
// triangle. The same cuts are the level lines of the triangle.
//
// Positions are whatever plane the caller works in (device pixels for the
// bands, user units for the lines); the crossings are interpolated in
// double precision.
#include <functional>
#include <span>
#include <vector>

struct LevelPoint {
    double X = 0;
    double Y = 0;
    double Z = 0;  // height
};

// A corner of a triangle with its level index.
struct LevelCorner {
    LevelPoint At;
    int Lev = 0;
};

// The number of leading levels that are not above h: the level index of a
// height, which puts it in band index + 1. Counting stops at the first level
// above h, so with ascending levels it is the number of levels not above h.
int VeltLevIndex(double h, const std::vector<float>& ValLev, int nValLev);

// The corners by height: A the highest, C the middle, B the lowest.
struct SortedCorners {
    LevelCorner A;
    LevelCorner C;
    LevelCorner B;
};
SortedCorners SortCorners(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3);

// Where level m of height v crosses the triangle (k_B < m <= k_A): P on the
// edge from B to A, Q on the edge from B to C while m <= k_C, else on the
// edge from A to C. Both have height v.
struct LevelCrossing {
    LevelPoint P;
    LevelPoint Q;
};
LevelCrossing CrossLevel(const SortedCorners& s, int m, double v);

// Calls fill once for each band polygon of the triangle, from the lowest
// band up, with the band's number and the polygon's points (at most five).
using BandSink = std::function<void(int band, std::span<const LevelPoint> polygon)>;
void ForEachBand(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                 const std::vector<float>& ValLev, const BandSink& fill);

// Calls draw once for each level that crosses the triangle, from the lowest
// up, with the level's number and the two ends of its line. A level at the
// height of the lowest corner does not cross; one at the highest does.
using LevelLineSink = std::function<void(int level, const LevelPoint& from, const LevelPoint& to)>;
void ForEachLevelLine(const LevelCorner& c1, const LevelCorner& c2, const LevelCorner& c3,
                      const std::vector<float>& ValLev, const LevelLineSink& draw);
