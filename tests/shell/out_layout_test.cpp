/*
 * Tests LayoutOut, which sizes an output window from a row and column count, its text, the font's
 * character size, the frame and an optional caller rectangle, and IsTextMode, which chooses text
 * or drawing by whether the text holds anything but blanks.
 */
#include "shell/out_layout.h"

#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// "A" is 120.4 x 226.6 twips, unrounded as a real font gives it.
const RecordingSurface kFont(120.4, 226.6);

// Frame sizes that turn the inner size into the outer one: 120 in width, 420 in height.
OutMetrics Framed()
{
    OutMetrics window;
    window.FrameWidth = 120;
    window.FrameHeight = 420;
    return window;
}

TEST(OutLayout, BlankTextChoosesDrawingMode)
{
    const struct {
        const char* text;
        bool textMode;
    } cases[] = {{"", false}, {"     ", false}, {"x", true}, {"  riga  ", true}, {"\r\n", true}};
    // Only the space counts as blank: an empty or all-space text draws, while a lone CR LF is
    // text.
    for (const auto& c : cases) {
        EXPECT_EQ(IsTextMode(c.text), c.textMode) << '"' << c.text << '"';
        EXPECT_EQ(LayoutOut(25, 80, 3, c.text, kFont, Framed(), std::nullopt).TextMode, c.textMode) << c.text;
    }
}

TEST(OutLayout, ListingOf25By80WithThreeButtonsInThirds)
{
    const WindowRect caller{1000, 2000, 12000, 9000};
    const OutLayout out = LayoutOut(25, 80, 3, "listing", kFont, Framed(), caller);
    EXPECT_TRUE(out.TextMode);
    // Cell sizes are the font's rounded to whole twips, but the area uses the unrounded sizes: 80
    // × 120.4 = 9632.
    EXPECT_EQ(out.Grid.CharW, 120);
    EXPECT_EQ(out.Grid.CharH, 227);
    EXPECT_EQ(out.AreaWidth, 9632);  // 80 x 120.4
    EXPECT_EQ(out.AreaHeight, 5665);  // 25 x 226.6
    // Text mode adds 300 to each dimension of the area: 9632 + 300 = 9932 and 5665 + 300 = 5965.
    EXPECT_DOUBLE_EQ(out.BoxWidth, 9932);
    EXPECT_DOUBLE_EQ(out.BoxHeight, 5965);
    EXPECT_DOUBLE_EQ(out.InnerWidth, 9932);
    // Buttons add a band of 2 × 372 below the box; the frame then adds 120 and 420 to give the
    // outer size.
    EXPECT_DOUBLE_EQ(out.InnerHeight, 5965 + 2 * 372);
    EXPECT_DOUBLE_EQ(out.OuterWidth, 10052);
    EXPECT_DOUBLE_EQ(out.OuterHeight, 5965 + 2 * 372 + 420);
    const double slot = 10052.0 / 3;
    EXPECT_DOUBLE_EQ(out.SlotWidth, slot);
    ASSERT_EQ(out.ButtonLeft.size(), 3U);
    // Each button is centred in its third of the outer width, its left 486 short of the slot's
    // middle: button 0 at 10052 / 6 − 486.
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(out.ButtonLeft[static_cast<std::size_t>(i)], (i + 0.5) * slot - 486) << i;
    EXPECT_DOUBLE_EQ(out.ButtonTop, 5965 + 186);
    ASSERT_TRUE(out.Left && out.Top);
    EXPECT_DOUBLE_EQ(*out.Top, 2600);
    // Left centres the outer width on the caller: 1000 + (12000 − 10052) / 2 = 1974.
    EXPECT_DOUBLE_EQ(*out.Left, 1000 + (12000 - 10052) / 2.0);
}

TEST(OutLayout, DrawingAreaWithoutMarginNoButtonsNoCaller)
{
    const OutLayout drawing = LayoutOut(20, 60, 4, "  ", kFont, Framed(), std::nullopt);
    EXPECT_FALSE(drawing.TextMode);
    // In drawing mode the area gets no margin: 60 × 120.4 = 7224 wide.
    EXPECT_DOUBLE_EQ(drawing.InnerWidth, 60 * 120.4);
    EXPECT_DOUBLE_EQ(drawing.InnerHeight, 20 * 226.6 + 744);
    EXPECT_DOUBLE_EQ(drawing.ButtonTop, 20 * 226.6 + 186);
    EXPECT_EQ(drawing.ButtonLeft.size(), 4U);
    EXPECT_FALSE(drawing.Left || drawing.Top) << "the window stays where it was";

    const OutLayout bare = LayoutOut(20, 60, 0, "", kFont, Framed(), std::nullopt);
    // With no buttons the band of 744 is left out, the slot width is 0 and no button positions are
    // given.
    EXPECT_DOUBLE_EQ(bare.InnerHeight, 20 * 226.6);
    EXPECT_EQ(bare.SlotWidth, 0);
    EXPECT_TRUE(bare.ButtonLeft.empty());
}

}  // namespace
