/*
 * Tests the cell-grid drawing helpers against a RecordingSurface, which records every line and
 * text call instead of drawing. LocateCell moves the current position to a cell's top-left corner.
 * DrawCellFrame draws an etched frame through the cell centres, with an optional inner frame or
 * title, and leaves the draw width as it found it. Cells are 120 by 240 twips, so row r and column
 * c start at ((c-1)*120, (r-1)*240).
 */
#include "state/cell_grid.h"

#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace {

constexpr RgbColor kBlack = Rgb(0, 0, 0);
constexpr RgbColor kWhite = Rgb(255, 255, 255);
constexpr RgbColor kGrey = Rgb(128, 128, 128);

// Cells of 120 x 240 twips, pixels of 15 twips.
const CellGrid kGrid{120, 240};

TEST(LocateCell, TopLeftCornerOfTheCell)
{
    RecordingSurface surface(120, 240);
    const struct {
        int row, col;
        double x, y;
    } cases[] = {{1, 1, 0, 0}, {2, 3, 240, 240}, {25, 80, 9480, 5760}};
    for (const auto& c : cases) {
        LocateCell(kGrid, surface, c.row, c.col);
        EXPECT_EQ(surface.CurrentX(), c.x) << c.row << "," << c.col;
        EXPECT_EQ(surface.CurrentY(), c.y) << c.row << "," << c.col;
    }
}

// One expected line: its end points in twips and its colour.
struct Segment {
    double x1, y1, x2, y2;
    RgbColor color;
};

// A frame from row 1, column 1 to row 3, column 10 runs through the cell
// centres: x from 60 to 1140, y from 120 to 600; the inner rectangle lies
// one pixel (15 twips) inside.
std::vector<Segment> Etched(double x1, double y1, double x2, double y2, RgbColor light)
{
    // Order: the bottom and right edges in black, then the top and left edges in the light colour;
    // the top edge starts one pixel (15 twips) left of x2.
    return {{x1, y2, x2, y2, kBlack}, {x2, y2, x2, y1, kBlack}, {x2 - 15, y1, x1, y1, light}, {x1, y1, x1, y2, light}};
}

// Returns a with the segments of b appended, keeping their order.
std::vector<Segment> Joined(std::vector<Segment> a, const std::vector<Segment>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DrawCellFrame, SegmentsInOrderForEachStyleAndBackground)
{
    const RgbColor beige = Rgb(240, 230, 200);
    for (const RgbColor back : {kWhite, beige}) {
        // The light edges are grey on a white background and white on any other.
        const RgbColor light = back == kWhite ? kGrey : kWhite;
        const std::vector<Segment> outer = Etched(60, 120, 1140, 600, light);
        // Style 1 draws only the outer frame, style 2 adds a full inner frame 15 twips inside, and
        // style 3 adds only the inner bottom and right edges; styles 0 and 7 give the outer frame.
        const struct {
            int style;
            std::vector<Segment> segments;
        } cases[] = {
            {1, outer},
            {2, Joined(outer, Etched(75, 135, 1125, 585, light))},
            {3, Joined(outer, {{75, 585, 1125, 585, kBlack}, {1125, 585, 1125, 135, light}})},
            {0, outer},
            {7, outer},
        };
        for (const auto& c : cases) {
            RecordingSurface surface(120, 240);
            surface.SetBackColor(back);
            // The width is set to 3 beforehand to show that frame lines are drawn 1 wide and that
            // 3 is restored afterwards.
            surface.SetDrawWidth(3);
            DrawCellFrame(kGrid, surface, 1, 1, 3, 10, c.style, "");
            const auto& lines = surface.Lines();
            ASSERT_EQ(lines.size(), c.segments.size()) << "style " << c.style;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const Segment& want = c.segments[i];
                EXPECT_EQ(lines[i].X1, want.x1) << "style " << c.style << " segment " << i;
                EXPECT_EQ(lines[i].Y1, want.y1) << "style " << c.style << " segment " << i;
                EXPECT_EQ(lines[i].X2, want.x2) << "style " << c.style << " segment " << i;
                EXPECT_EQ(lines[i].Y2, want.y2) << "style " << c.style << " segment " << i;
                EXPECT_EQ(lines[i].Color, want.color) << "style " << c.style << " segment " << i;
                EXPECT_EQ(lines[i].Width, 1) << "style " << c.style << " segment " << i;
            }
            EXPECT_EQ(surface.DrawWidth(), 3) << "the line width is given back";
            EXPECT_TRUE(surface.Texts().empty());
        }
    }
}

TEST(DrawCellFrame, CornersInAnyOrderGiveTheSameFrame)
{
    RecordingSurface forward(120, 240);
    RecordingSurface backward(120, 240);
    DrawCellFrame(kGrid, forward, 1, 1, 3, 10, 1, "");
    // Passing the corners swapped must give identical segments.
    DrawCellFrame(kGrid, backward, 3, 10, 1, 1, 1, "");
    ASSERT_EQ(forward.Lines().size(), backward.Lines().size());
    for (std::size_t i = 0; i < forward.Lines().size(); ++i) {
        EXPECT_EQ(forward.Lines()[i].X1, backward.Lines()[i].X1);
        EXPECT_EQ(forward.Lines()[i].Y1, backward.Lines()[i].Y1);
        EXPECT_EQ(forward.Lines()[i].X2, backward.Lines()[i].X2);
        EXPECT_EQ(forward.Lines()[i].Y2, backward.Lines()[i].Y2);
    }
}

TEST(DrawCellFrame, TitleCentredInTheFirstRowInsideHalvesToEven)
{
    // The title's first column is (c1 + c2) / 2 minus half the title length, rounded half to even:
    // for columns 1..10 and "AB", 5.5 - 1 = 4.5 gives 4, and for "ABCD", 3.5 gives 4.
    const struct {
        int c1, c2;
        const char* title;
        int col;
    } cases[] = {
        {1, 10, "ABC", 4},   // 5.5 - 1.5 = 4
        {1, 10, "AB", 4},    // 4.5 -> 4
        {1, 10, "ABCD", 4},  // 3.5 -> 4
        {1, 11, "ABC", 4},   // 4.5 -> 4
        {1, 11, "AB", 5},    // 5
        {2, 13, "ABCDE", 5}, // 5.0
        {2, 11, "A", 6},     // 6.5 - 0.5 = 6
    };
    for (const auto& c : cases) {
        RecordingSurface surface(120, 240);
        surface.SetForeColor(Rgb(0, 0, 128));
        DrawCellFrame(kGrid, surface, 4, c.c1, 9, c.c2, 2, c.title);
        ASSERT_EQ(surface.Texts().size(), 1U) << c.title;
        const RecordedText& text = surface.Texts().front();
        EXPECT_EQ(text.Text, c.title);
        // Column n starts at (n - 1) * 120 twips.
        EXPECT_EQ(text.X, (c.col - 1) * 120.0) << c.c1 << ".." << c.c2 << " " << c.title;
        EXPECT_EQ(text.Y, 4 * 240.0) << "row 5, the first inside the frame";
        EXPECT_EQ(text.Color, Rgb(0, 0, 128)) << "the title keeps the fore colour";
    }
}

}  // namespace
