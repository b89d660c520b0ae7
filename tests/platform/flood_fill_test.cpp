/*
 * Filled runs FloodSpans on a text picture and marks each span's pixels with '*'. Any pixel given
 * twice fails the test, so the result can be compared as a whole picture. The cases seed the fill
 * between two rings, inside them and outside them. They also clip it with bounds, place the seed
 * on the border or outside the clip, and fill a comb whose pockets open both ways.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/flood_fill.h"

namespace {

// '#' is the border; the result shows the filled pixels as '*'.
std::vector<std::string> Filled(std::vector<std::string> picture, PixelRect bounds, int x, int y)
{
    // The range-for evaluates FloodSpans in full before the body runs, so isBorder only ever sees
    // the unfilled picture.
    const auto isBorder = [&](int px, int py) { return picture[py][px] == '#'; };
    for (const PixelSpan& span : FloodSpans(bounds, x, y, isBorder)) {
        // Spans are half-open: Left is filled and Right is not.
        for (int px = span.Left; px < span.Right; ++px) {
            EXPECT_NE(picture[span.Y][px], '*') << "filled twice at " << px << "," << span.Y;
            picture[span.Y][px] = '*';
        }
    }
    return picture;
}

TEST(FloodSpans, FillsWhatTheSeedReachesUpToTheBorderAndTheBounds)
{
    const std::vector<std::string> ring{
        "..........",
        "..######..",
        ".#......#.",
        ".#.####.#.",
        ".#.#..#.#.",
        ".#.####.#.",
        ".#......#.",
        "..######..",
        "..........",
    };
    // With a zero origin, 10 by 9 covers the picture. The clip {0, 0, 5, 9} lets the fill reach
    // columns 2 to 4 but not column 5.
    const PixelRect all{0, 0, 10, 9};
    const struct {
        const char* what;
        PixelRect bounds;
        int x, y;
        std::vector<std::string> want;
    } cases[] = {
        {"between the rings", all, 2, 2,
         {"..........", "..######..", ".#******#.", ".#*####*#.", ".#*#..#*#.", ".#*####*#.", ".#******#.",
          "..######..", ".........."}},
        {"inside the inner ring", all, 4, 4,
         {"..........", "..######..", ".#......#.", ".#.####.#.", ".#.#**#.#.", ".#.####.#.", ".#......#.",
          "..######..", ".........."}},
        {"outside, around both", all, 0, 0,
         {"**********", "**######**", "*#......#*", "*#.####.#*", "*#.#..#.#*", "*#.####.#*", "*#......#*",
          "**######**", "**********"}},
        {"bounded by a clip", {0, 0, 5, 9}, 2, 2,
         {"..........", "..######..", ".#***...#.", ".#*####.#.", ".#*#..#.#.", ".#*####.#.", ".#***...#.",
          "..######..", ".........."}},
        {"a seed on the border", all, 1, 2, ring},
        {"a seed outside the clip", {0, 0, 5, 9}, 7, 2, ring},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filled(ring, c.bounds, c.x, c.y), c.want) << c.what;
}

TEST(FloodSpans, ReachesPocketsThatOpenUpwardsAndDownwards)
{
    const std::vector<std::string> comb{
        "#########",
        "#.#.#.#.#",
        "#.......#",
        "#.#.#.#.#",
        "#########",
    };
    const std::vector<std::string> want{
        "#########",
        "#*#*#*#*#",
        "#*******#",
        "#*#*#*#*#",
        "#########",
    };
    // The seed (7, 3) sits in a bottom pocket, so the top pockets are reached only by turning
    // upward from the middle row.
    EXPECT_EQ(Filled(comb, {0, 0, 9, 5}, 7, 3), want);
}

}  // namespace
