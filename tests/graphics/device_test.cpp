/*
 * Tests VeltCls device calls on a 20 x 10 cm window at scale 2, checked through the calls that
 * RecordingBackend records. VeltClip corners are sorted into one pixel rectangle. A clip without
 * area becomes the whole surface, first showing the window. Also covered: the fill style's low
 * bits, the colour and window calls that pass straight through, and the tick-label helpers
 * basnum2str and Makescale. Shift, a 16-bit left rotation, is tested separately. ClipRectangle is
 * tested on its own for sorting and clamping at the surface.
 */
#include <gtest/gtest.h>

#include "graphics/clip_rect.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// A window of 20 x 10 cm at scale 2 has 756 x 378 pixels of 15 twips.
class Device : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
        // Maps page x 0..20 onto user 0..20, then clears the calls so each test sees only its own.
        ASSERT_TRUE(dev.VeltXMap(0, 20, 0, 20));
        window.Calls.clear();
    }
    RecordingBackend window{false, {10, 20}};
    VeltCls dev;
};

TEST_F(Device, ClipCornersInAnyOrderGiveTheSameRectangle)
{
    dev.VeltClip(2, 3, 12, 8);
    dev.VeltClip(12, 8, 2, 3);
    dev.VeltClip(2, 8, 12, 3);
    dev.VeltClip(12, 3, 2, 8);
    // At 756 / 20 = 37.8 pixels per cm, x = 2 gives 75.6, rounded to 76, and x = 12 gives 453.6,
    // rounded to 454. Device y counts down from the page top at 10, so y = 8 gives 76 and y = 3
    // gives 7 * 37.8 = 264.6, rounded to 265.
    const std::string rect = "SetClip 76 76 454 265";
    EXPECT_EQ(window.Calls, (std::vector<std::string>{rect, rect, rect, rect}));
}

TEST_F(Device, AClipWithoutAreaIsTheWholeSurfaceAndShowsTheWindow)
{
    // 5 and 5.001 cm round to the same pixel column, so the clip has no width.
    dev.VeltClip(5, 2, 5.001, 8);  // the same pixel column
    dev.VeltClip(2, 4, 9, 4);      // the same row
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"Show", "SetClip 0 0 756 378", "Show",
                                                      "SetClip 0 0 756 378"}));
}

TEST(ClipRectangle, SortsCornersAndTurnsNoAreaIntoTheWholeSurface)
{
    // The arguments are two corners followed by the surface width and height; the corners come
    // back sorted.
    EXPECT_EQ(ClipRectangle(30, 40, 10, 20, 100, 50).Rect, (PixelRect{10, 20, 30, 40}));
    EXPECT_FALSE(ClipRectangle(30, 40, 10, 20, 100, 50).WholeSurface);
    // With no area, the clip is the whole surface, its size rounded: 100.4 gives 100 and 50.6
    // gives 51.
    EXPECT_EQ(ClipRectangle(7, 40, 7, 20, 100.4, 50.6).Rect, (PixelRect{0, 0, 100, 51}));
    EXPECT_TRUE(ClipRectangle(7, 40, 7, 20, 100, 50).WholeSurface);
    // corners beyond the surface clip only what lies on it
    constexpr int kFar = 2147483647;
    // Corners at the int32 limits clamp to the surface edges.
    EXPECT_EQ(ClipRectangle(-kFar - 1, kFar, kFar, -5, 100, 50).Rect, (PixelRect{0, 0, 100, 50}));
    // A rectangle wholly left of the surface collapses to width 0 at x = 0, yet it is not reported
    // as the whole surface.
    EXPECT_EQ(ClipRectangle(-30, 20, -10, 40, 100, 50).Rect, (PixelRect{0, 20, 0, 40}));
}

TEST_F(Device, AClipFarBeyondThePageIsTheSurface)
{
    dev.VeltClip(-1e12, -1e12, 1e12, 1e12);
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"SetClip 0 0 756 378"}));
}

TEST_F(Device, FillStyleKeepsTheLowThreeBits)
{
    dev.VeltFillStyle(9);
    dev.VeltFillStyle(7);
    dev.VeltFillStyle(-1);
    // 9 keeps bit 1, and -1 keeps all three low bits, which gives 7.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"SetFillStyle 1", "SetFillStyle 7", "SetFillStyle 7"}));
}

TEST_F(Device, SmallMethodsGoToTheDevice)
{
    dev.VeltColor(Rgb(255, 0, 0));
    dev.VeltFillColor(Rgb(0, 0, 255));
    dev.VeltClear();
    dev.VeltHide();
    dev.VeltShow();
    dev.VeltRefresh();
    EXPECT_TRUE(dev.VeltPrintScreen());
    EXPECT_TRUE(dev.VeltGrEnd());
    // Rgb(255, 0, 0) is recorded as 255 and Rgb(0, 0, 255) as 16711680 (0xFF0000), so red sits in
    // the low byte.
    EXPECT_EQ(window.Calls, (std::vector<std::string>{"SetForeColor 255", "SetFillColor 16711680", "Clear",
                                                      "Hide", "Show", "Refresh", "PrintPicture landscape",
                                                      "EndDocument"}));
    dev.VeltMakeMark(2.25, 8);
    EXPECT_FLOAT_EQ(dev.VeltMarkDim, 2.25f);
    EXPECT_EQ(dev.VeltMarkTyp, 8);
}

// The device's own names for the tick-label code of the axes: the labels and
// their length reach the caller, and an old label array is replaced.
TEST(TickLabelWrappers, GiveTheAxisLabelsAndRoundInPlace)
{
    VeltCls dev;
    double x = -0.25004;
    // The value is rounded in place, and the label drops the leading zero.
    EXPECT_EQ(dev.basnum2str(x), "-.25");
    EXPECT_DOUBLE_EQ(x, -0.25);

    std::vector<std::string> labels{"old"};
    double maxLen = -1;
    dev.Makescale(0, 10, labels, 5, false, maxLen, true);
    // Five intervals over 0..10 give six labels, right-aligned to a width of 2, and maxLen reports
    // that width.
    EXPECT_EQ(labels, (std::vector<std::string>{" 0", " 2", " 4", " 6", " 8", "10"}));
    EXPECT_DOUBLE_EQ(maxLen, 2);
    dev.Makescale(-2, 1, labels, 3, true, maxLen, false);
    EXPECT_EQ(labels, (std::vector<std::string>{"10^{-2}", "10^{-1}", "10^{ 0}", "10^{ 1}"}));
    EXPECT_DOUBLE_EQ(maxLen, 3.5);
    dev.Makescale(0, 10, labels, 0, false, maxLen, false);
    // Zero intervals leave no labels at all, replacing the earlier ones.
    EXPECT_TRUE(labels.empty());
}

TEST(Shift, RotatesSixteenBitsLeft)
{
    const struct {
        std::int16_t inn;
        int ish;
        std::int16_t result;
    } cases[] = {
        {1, 15, -32768}, {-32768, 1, 1}, {-1, 0, -1}, {-1, 7, -1}, {-1, 31, -1},
        {1, 0, 1}, {1, 16, 1}, {1, 17, 2}, {0x1234, 4, 0x2341}, {-2, 1, -3},  // 0xFFFE -> 0xFFFD
        {0x4000, 1, -32768}, {2, -1, 1},
    };
    for (const auto& c : cases) {
        std::int16_t value = c.inn;
        VeltCls::Shift(value, c.ish);
        EXPECT_EQ(value, c.result) << c.inn << " by " << c.ish;
    }
}

}  // namespace
