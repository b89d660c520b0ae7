/*
 * Checks VeltFill on a graph window. A seed inside the black ring spreads the fill colour up to
 * the ring, in solid or hatched style and within the clip, and a seed that cannot start returns
 * false.
 */
#include <QImage>
#include <gtest/gtest.h>

#include "graphics/velt_cls.h"
#include "platform/qt/graph_window.h"

namespace {

constexpr RgbColor kBlack = 0;
// RgbColor keeps red in its low byte, so 0x0000FF is red, while QRgb values read 0xAARRGGBB.
constexpr RgbColor kRed = 0x0000FF;
constexpr QRgb kWhitePixel = 0xFFFFFFFF;
constexpr QRgb kRedPixel = 0xFFFF0000;

// A graph window whose user units are its pixels (y down), with a black
// square ring from 20 to 80 and the ring's inside at 21 to 79.
class WindowFill : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 1));
        const SurfaceSize s = window.Surface();
        ASSERT_TRUE(dev.VeltXMap(0, dev.XrLog, 0, s.PixW));
        // Mapping YtLog to pixel 0 makes y grow downwards, so user coordinates equal pixel
        // coordinates.
        ASSERT_TRUE(dev.VeltYMap(dev.YtLog, 0, 0, s.PixH));
        dev.VeltUseTra = false;
        dev.VeltColor(kBlack);
        dev.VeltDraw({20, 80, 80, 20, 20}, {20, 20, 80, 80, 20}, 5);
        dev.VeltFillColor(kRed);
    }
    QRgb At(int x, int y) const { return window.Picture().pixel(x, y); }
    // Counts pixels in the half-open box from left up to right and from top up to bottom.
    int Count(QRgb colour, int left, int top, int right, int bottom) const
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                n += At(x, y) == colour;
        return n;
    }
    GraphWindow window;
    VeltCls dev;
};

TEST_F(WindowFill, ASolidFillCoversTheInsideOfTheRingOnly)
{
    dev.VeltFillStyle(0);
    ASSERT_TRUE(dev.VeltFill(50, 50, kBlack));
    // Columns and rows 21 to 79 number 59 each.
    EXPECT_EQ(Count(kRedPixel, 21, 21, 80, 80), 59 * 59);
    EXPECT_EQ(At(20, 50), 0xFF000000u) << "the ring stays";
    EXPECT_EQ(At(10, 50), kWhitePixel) << "outside stays";
    EXPECT_EQ(At(90, 90), kWhitePixel);
}

TEST_F(WindowFill, AHatchLeavesTheBackgroundBetweenItsLines)
{
    dev.VeltFillStyle(2);  // horizontal lines
    ASSERT_TRUE(dev.VeltFill(50, 50, kBlack));
    const int red = Count(kRedPixel, 21, 21, 80, 80);
    const int white = Count(kWhitePixel, 21, 21, 80, 80);
    EXPECT_GT(red, 0);
    EXPECT_GT(white, red) << "a hatch covers only some of the area";
    EXPECT_EQ(red + white, 59 * 59);
    EXPECT_EQ(Count(kRedPixel, 0, 0, 20, 100), 0) << "nothing outside the ring";
}

TEST_F(WindowFill, TheClipBoundsTheFillAndASeedOnTheBorderFillsNothing)
{
    dev.VeltFillStyle(0);
    dev.VeltClip(0, 0, 50, 100);
    ASSERT_TRUE(dev.VeltFill(30, 50, kBlack));
    // The clip ends at x = 50, which leaves columns 21 to 49, 29 of them.
    EXPECT_EQ(Count(kRedPixel, 21, 21, 50, 80), 29 * 59);
    EXPECT_EQ(Count(kRedPixel, 50, 0, 100, 100), 0);
    // A seed on the ring, or one past the clip edge, fills nothing and returns false.
    EXPECT_FALSE(dev.VeltFill(20, 50, kBlack)) << "on the ring";
    EXPECT_FALSE(dev.VeltFill(70, 50, kBlack)) << "outside the clip";
}

}  // namespace
