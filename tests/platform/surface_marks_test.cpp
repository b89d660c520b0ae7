#include "platform/surface_marks.h"

#include <gtest/gtest.h>

namespace {

constexpr RgbColor kWhite = Rgb(255, 255, 255);
constexpr RgbColor kBlack = Rgb(0, 0, 0);
const FontSpec kFont{"Courier New", 10, false, true};

// A cell of 8 x 15 pixels, as the output window's grid has them.
constexpr double kCellW = 8, kCellH = 15.4;

// A text whose glyphs fill its cells but for the last pixel row.
SurfaceText TextAt(int row, int col, const std::string& text)
{
    SurfaceText mark{(col - 1) * kCellW, (row - 1) * kCellH, {}, 0, 0, text, kFont, kBlack};
    for (std::size_t i = 1; i <= text.size(); ++i)
        mark.Ends.push_back(mark.X + kCellW * static_cast<double>(i));
    mark.InkTop = mark.Y;
    mark.InkBottom = mark.Y + kCellH - 1;
    return mark;
}

// What a report does to change a figure: lines of the background, one pixel
// apart through the middle of each pixel row, over the cells (whose height
// is not a whole number of pixels); then the text.
void Replace(SurfaceMarks& marks, int row, int col, const std::string& text)
{
    const double x1 = (col - 1) * kCellW;
    const double x2 = x1 + kCellW * static_cast<double>(text.size());
    for (double y = (row - 1) * kCellH + 0.5; y < row * kCellH; y += 1)
        marks.AddLine({x1, y, x2, y, kWhite, 1});
    marks.AddText(TextAt(row, col, text));
}

std::vector<std::string> Texts(const SurfaceMarks& marks)
{
    std::vector<std::string> texts;
    for (const SurfaceMark& mark : marks.Marks())
        if (const auto* text = std::get_if<SurfaceText>(&mark))
            texts.push_back(text->Text);
    return texts;
}

TEST(SurfaceMarks, AFigureReplacedThousandsOfTimesKeepsOnlyWhatShows)
{
    SurfaceMarks marks;
    marks.Clear(kWhite);
    marks.AddLine({4, 7.5, 200, 7.5, kBlack, 1});  // a frame's edge above the figures
    marks.AddText(TextAt(3, 2, "Iter. ####"));       // a label and the template of its figure
    for (int i = 0; i < 2000; ++i) {
        Replace(marks, 3, 8, std::to_string(1000 + i % 9000));
        Replace(marks, 4, 8, std::to_string(i));
        Replace(marks, 5, 2, "   ");
    }
    EXPECT_EQ(Texts(marks), (std::vector<std::string>{"Iter. ", "2999", "1999"}));
    EXPECT_LE(marks.Marks().size(), 8u);
    // The frame's edge lies above the figures: nothing covers it.
    ASSERT_TRUE(std::holds_alternative<SurfaceBox>(marks.Marks().front()));
}

TEST(SurfaceMarks, StackedLinesOfOneColourAndWidthBecomeTheBoxTheyCover)
{
    SurfaceMarks marks;
    for (double y = 10.5; y < 15; y += 1)
        marks.AddLine({20, y, 40, y, kWhite, 1});
    marks.AddLine({20, 15.5, 40, 15.5, kBlack, 1});  // another colour
    marks.AddLine({21, 16.5, 39, 16.5, kBlack, 1});  // other sides
    marks.AddLine({0, 0, 30, 20, kBlack, 2});        // slanted
    ASSERT_EQ(marks.Marks().size(), 4u);
    const auto& box = std::get<SurfaceBox>(marks.Marks()[0]);
    // Square ends: half the width beyond each end.
    EXPECT_DOUBLE_EQ(box.Left, 19.5);
    EXPECT_DOUBLE_EQ(box.Right, 40.5);
    EXPECT_DOUBLE_EQ(box.Top, 10);
    EXPECT_DOUBLE_EQ(box.Bottom, 15);
    EXPECT_EQ(box.Color, kWhite);
    EXPECT_DOUBLE_EQ(std::get<SurfaceBox>(marks.Marks()[1]).Top, 15);
    EXPECT_DOUBLE_EQ(std::get<SurfaceBox>(marks.Marks()[2]).Left, 20.5);
    EXPECT_TRUE(std::holds_alternative<SurfaceLine>(marks.Marks()[3]));
}

TEST(SurfaceMarks, ABoxHidesTheCharactersWhoseCellsItCoversAndNothingElse)
{
    SurfaceMarks marks;
    marks.AddText(TextAt(1, 1, "abcd"));            // cells from x 0 to 32
    marks.AddText(TextAt(1, 3, "ef"));              // from 16 to 32
    marks.AddText(TextAt(2, 1, "xyz"));             // the next row
    marks.AddLine({16, 7.5, 32, 7.5, kBlack, 15});  // a box over y 0..15, x 8.5..39.5 with its ends
    marks.AddLine({8, 22.9, 16, 22.9, kBlack, 15}); // over the cell of "y"
    EXPECT_EQ(Texts(marks), (std::vector<std::string>{"ab", "x", "z"}));
    const auto& ab = std::get<SurfaceText>(marks.Marks()[0]);
    EXPECT_DOUBLE_EQ(ab.X, 0);
    EXPECT_EQ(ab.Ends, (std::vector<double>{8, 16}));
    const auto& z = std::get<SurfaceText>(marks.Marks()[2]);
    EXPECT_DOUBLE_EQ(z.X, 16);
    EXPECT_EQ(z.Ends, (std::vector<double>{24}));
    EXPECT_DOUBLE_EQ(z.Y, kCellH);
    // Whatever comes after a box is painted over it and stays.
    marks.AddText(TextAt(1, 3, "gh"));
    EXPECT_EQ(Texts(marks).back(), "gh");

    marks.Clear(Rgb(1, 2, 3));
    EXPECT_TRUE(marks.Marks().empty());
    EXPECT_EQ(marks.Background(), Rgb(1, 2, 3));
}

}  // namespace
