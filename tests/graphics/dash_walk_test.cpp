/*
 * Tests the dash walker, which cuts a line of a given length into drawn pieces following a pattern
 * state kept in a byte string. The state is updated in place, so a pattern carries on across
 * consecutive segments. The tests check that splitting one line into several walks draws the same
 * strokes and ends in the same state as one walk. DashSegment must agree with a full walk while
 * emitting only the part within a visible range, at a cost bounded by that range. InsideRectangle
 * is also tested: it gives the distances along a ray that lie within a rectangle.
 */
#include <gtest/gtest.h>

#include <cmath>


#include "graphics/dash_walk.h"
#include "graphics/graph_error.h"

namespace {

using Pieces = std::vector<std::pair<double, double>>;

// Builds the state string from byte values, going through unsigned char so that codes from 128 to
// 255 are kept as they are.
std::string Codes(std::initializer_list<int> codes)
{
    std::string s;
    for (const int c : codes)
        s.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    return s;
}

Pieces Walk(std::string& pattern, double length)
{
    Pieces pieces;
    // Each call gives the start and end distance of one drawn piece along the segment.
    DashWalk(pattern, length, [&](double a, double b) { pieces.emplace_back(a, b); });
    return pieces;
}

// Pieces that touch are one stroke of the pen.
Pieces Joined(const Pieces& pieces)
{
    Pieces joined;
    for (const auto& p : pieces) {
        // A dash cut by a segment boundary comes back as two touching pieces; merging them lets
        // split walks and whole walks be compared.
        if (!joined.empty() && joined.back().second == p.first)
            joined.back().second = p.second;
        else
            joined.push_back(p);
    }
    return joined;
}

TEST(DashWalk, CarriesThePhaseFromOneSegmentToTheNext)
{
    std::string pattern = Codes({1, 75, 45});
    EXPECT_EQ(Walk(pattern, 100), (Pieces{{0, 75}}));
    EXPECT_EQ(pattern, Codes({0, 20, 75, 25})) << "pen up, 20 twips of the gap left";
    // From the state after 100, drawing resumes at 20. It draws a 75 dash to 95, leaves a 45 gap
    // to 140, then draws up to the end at 200.
    EXPECT_EQ(Walk(pattern, 200), (Pieces{{20, 95}, {140, 200}}));
    EXPECT_EQ(pattern, Codes({1, 15, 45, 60}));
}

TEST(DashWalk, SplittingASegmentDrawsTheSameDashes)
{
    const std::string patterns[] = {Codes({1, 75, 45}), Codes({1, 15, 45}), Codes({1, 150, 90, 30, 90}),
                                    Codes({1, 255, 153, 51, 153, 51, 153}), Codes({0, 20, 75, 25})};
    const std::vector<std::vector<double>> splits = {
        {100, 200}, {1, 299}, {75, 45, 180}, {37, 1, 1, 261}, {120, 120, 60}, {299, 1}, {13, 17, 19, 23, 228}};
    for (const std::string& start : patterns) {
        std::string whole = start;
        const Pieces expected = Joined(Walk(whole, 300));
        for (const auto& lengths : splits) {
            std::string pattern = start;
            Pieces pieces;
            double at = 0;
            for (const double length : lengths) {
                // Pieces are shifted by the distance already walked, so that they are measured
                // from the start of the whole line.
                DashWalk(pattern, length, [&](double a, double b) { pieces.emplace_back(at + a, at + b); });
                at += length;
            }
            EXPECT_EQ(Joined(pieces), expected) << "split after " << lengths.front();
            // The state after the split walks must match the state after one walk of 300.
            EXPECT_EQ(pattern, whole) << "split after " << lengths.front();
        }
    }
}

TEST(DashWalk, AWalkOfAWholePeriodGivesBackItsState)
{
    // Each start has a period of 75 + 45 = 120, so walking 120 must bring the state back to where
    // it began.
    for (const std::string& start : {Codes({1, 75, 45}), Codes({0, 20, 75, 25}), Codes({1, 15, 45, 60})}) {
        std::string pattern = start;
        Walk(pattern, 120);
        EXPECT_EQ(pattern, start);
    }
}

TEST(DashWalk, AStateThatCannotAdvanceIsAnError)
{
    // An empty state, a single byte, or dash and gap lengths of 0 all fail to advance and must
    // throw.
    for (const std::string& bad : {std::string(), Codes({1}), Codes({1, 0, 0})}) {
        std::string pattern = bad;
        EXPECT_THROW(Walk(pattern, 10), GraphError);
    }
    std::string pattern = Codes({1, 75, 45});
    // A NaN or negative length also throws, even when the pattern itself is valid.
    EXPECT_THROW(Walk(pattern, std::nan("")), GraphError);
    EXPECT_THROW(Walk(pattern, -1), GraphError);
}

TEST(DashSegment, SkipsWhatCannotShowAndEndsInTheStateOfAFullWalk)
{
    const std::string start = Codes({1, 150, 90, 30, 90});
    std::string full = start;
    // The full walk is the reference: a 100000.5 long line walked piece by piece.
    const Pieces all = Walk(full, 100000.5);
    std::string bounded = start;
    Pieces shown;
    DashSegment(bounded, 100000.5, 40000.3, 41000.7, [&](double a, double b) { shown.emplace_back(a, b); });
    EXPECT_EQ(bounded, full);
    Pieces expected;
    for (const auto& p : all) {
        // The visible range 40000.3..41000.7 is widened to whole units, 40000..41001, before the
        // full walk's pieces are clipped to it.
        if (p.second > 40000 && p.first < 41001)
            expected.emplace_back(std::max(p.first, 40000.0), std::min(p.second, 41001.0));
    }
    EXPECT_EQ(Joined(shown), Joined(expected));
}

TEST(DashSegment, ASegmentOfAnyLengthCostsNoMoreThanTheSurface)
{
    std::string pattern = Codes({1, 1, 1});
    int pieces = 0;
    // A 1e12 line with a 1000-wide visible part: only about that part is dashed, in pieces of one
    // unit.
    DashSegment(pattern, 1e12, 5e11, 5e11 + 1000, [&](double, double) { ++pieces; });
    EXPECT_GE(pieces, 499) << "the part across the surface is dashed";
    DashSegment(pattern, 1e300, 1e299, 1e299 + 1000, [&](double, double) { ++pieces; });
    // From 2 to 1 is an empty range, so nothing shows; across all three calls the count stays
    // within 1004.
    DashSegment(pattern, 1e15, 2, 1, [&](double, double) { ++pieces; });  // misses the surface
    EXPECT_LE(pieces, 1004);
}

TEST(InsideRectangle, TheDistancesOfASegmentInsideARectangle)
{
    const struct {
        double x, y, ux, uy, length;
        double from, to;
    } cases[] = {
        {-10, 5, 1, 0, 30, 10, 20},   // across
        {2, 5, 1, 0, 5, 0, 5},        // wholly inside
        {2, 20, 1, 0, 30, 1, 0},      // beside it: missed
        {5, -10, 0, 1, 100, 10, 20},  // down across
        {15, 5, -1, 0, 10, 5, 10},    // leaving through the left side
    };
    for (const auto& c : cases) {
        // The ray starts at (x, y), has direction (ux, uy) and the given length, and is tested
        // against the rectangle 0..10 by 0..10.
        const DistanceRange range = InsideRectangle(c.x, c.y, c.ux, c.uy, c.length, 0, 0, 10, 10);
        // A From greater than To marks a miss; only the order is checked, not the values.
        if (c.from > c.to) {
            EXPECT_GT(range.From, range.To) << c.x << "," << c.y;
        } else {
            EXPECT_DOUBLE_EQ(range.From, c.from) << c.x << "," << c.y;
            EXPECT_DOUBLE_EQ(range.To, c.to) << c.x << "," << c.y;
        }
    }
}

}  // namespace
