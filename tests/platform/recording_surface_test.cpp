/*
 * RecordingSurface measures every character with the width and height given to its constructor and
 * records each Print and Line with its position, colour and width. With 100 per character, "ab"
 * printed at x 50 ends at 250, where "c" starts. A line leaves the current point at its end, and
 * Clear empties both records and sets the position back to 0.
 */
#include "platform/recording_surface.h"

#include <gtest/gtest.h>

namespace {

TEST(RecordingSurface, RecordsWhatIsDrawnWithPositionsAndColours)
{
    RecordingSurface s(100, 200);
    EXPECT_DOUBLE_EQ(s.TextWidth("abc"), 300);
    EXPECT_DOUBLE_EQ(s.TextHeight("abc"), 200);

    s.SetCurrentX(50);
    s.SetCurrentY(400);
    s.SetForeColor(Rgb(255, 0, 0));
    s.Print("ab");
    s.Print("c");
    s.SetDrawWidth(3);
    s.Line(0, 0, 1000, 500, Rgb(0, 0, 255));

    ASSERT_EQ(s.Texts().size(), 2u);
    EXPECT_DOUBLE_EQ(s.Texts()[1].X, 250);  // after "ab" on the same line
    EXPECT_DOUBLE_EQ(s.Texts()[1].Y, 400);
    EXPECT_EQ(s.Texts()[0].Color, Rgb(255, 0, 0));
    ASSERT_EQ(s.Lines().size(), 1u);
    EXPECT_EQ(s.Lines()[0].Width, 3);
    EXPECT_EQ(s.Lines()[0].Color, Rgb(0, 0, 255));
    EXPECT_DOUBLE_EQ(s.CurrentX(), 1000);
    EXPECT_DOUBLE_EQ(s.CurrentY(), 500);

    s.Clear();
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_TRUE(s.Lines().empty());
    EXPECT_DOUBLE_EQ(s.CurrentX(), 0);
}

}  // namespace
