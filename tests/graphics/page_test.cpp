/*
 * Checks how a page size is derived from a printable area and an orientation word, and how
 * VeltGrStr sets up a graph on a recording window or printer. It covers the window size and
 * position in twips, the scales between user, logical and screen units, the default mark and pen
 * state, and the refusal of empty pages or zero scales.
 */
#include <gtest/gtest.h>

#include "graphics/page_size.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// One expected page: the printable sides given, the orientation word, the expected sides and the
// orientation code, 2 for landscape and 1 for portrait.
struct PageCase {
    double printableWidth, printableHeight;
    const char* orientation;
    double width, height;
    int kOri;
};

TEST(PageSize, SortsTheSidesThenTurnsThemToTheOrientation)
{
    // Only the exact word landscape, in any letter case, selects landscape. A trailing space or a
    // word in another language falls back to portrait.
    const PageCase cases[] = {
        {20, 28, "LANDSCAPE", 28, 20, 2},
        {20, 28, "landscape", 28, 20, 2},
        {20, 28, "LandScape", 28, 20, 2},
        {20, 28, "PORTRAIT", 20, 28, 1},
        {20, 28, "", 20, 28, 1},
        {20, 28, "landscape ", 20, 28, 1},
        {20, 28, "orizzontale", 20, 28, 1},
        // a printer already in landscape gives the same pages
        {28, 20, "LANDSCAPE", 28, 20, 2},
        {28, 20, "PORTRAIT", 20, 28, 1},
    };
    for (const PageCase& c : cases) {
        const PageSize page = PageFromPrintable(c.printableWidth, c.printableHeight, c.orientation);
        EXPECT_EQ(page.Width, c.width) << c.orientation << " " << c.printableWidth;
        EXPECT_EQ(page.Height, c.height) << c.orientation << " " << c.printableWidth;
        EXPECT_EQ(page.kOri, c.kOri) << c.orientation << " " << c.printableWidth;
    }
}

TEST(VeltGrStr, AWindowGraphIsThePageMagnifiedByHalfTheScale)
{
    // The printable area is 20.294 by 28.994 cm, and landscape puts the long side across.
    RecordingBackend window(false, {20.294, 28.994});
    VeltCls dev;
    dev.VeltCaption = "TORVAN: Grafico Dati";
    // At scale 1.5 the inner window is 0.75 times the page in twips: 28.994 × 566.9291 × 0.75 is
    // about 12328 twips wide.
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 1.5f));

    const double twCm = 566.9291;
    EXPECT_NEAR(window.Started.InnerWidthTwips, 28.994 * twCm * 0.75, 0.05);
    EXPECT_NEAR(window.Started.InnerHeightTwips, 20.294 * twCm * 0.75, 0.05);
    EXPECT_EQ(window.Started.Caption, "TORVAN: Grafico Dati");
    EXPECT_EQ(window.Started.LeftTwips, 500);
    EXPECT_EQ(window.Started.TopTwips, 500);
    EXPECT_FLOAT_EQ(dev.XrLog, 28.994f);
    EXPECT_FLOAT_EQ(dev.YtLog, 20.294f);
    EXPECT_FLOAT_EQ(dev.XrUsr, 28.994f);
    EXPECT_FLOAT_EQ(dev.xScaleU2L, 1);
    EXPECT_FLOAT_EQ(dev.yScaleU2L, 1);
    // A negative screen scale flips y, so page y grows upward.
    EXPECT_LT(dev.yScaleL2S, 0);
    EXPECT_FLOAT_EQ(dev.VeltMarkDim, 1.5f);
    // The mark size follows the scale, and the mark type starts at 5, which is the circle.
    EXPECT_EQ(dev.VeltMarkTyp, 5);
    EXPECT_TRUE(dev.VeltUseTra);
    EXPECT_EQ(dev.VeltDev, &window);
    EXPECT_EQ(window.Calls.at(1), "SetForeColor 0");
}

TEST(VeltGrStr, APrinterGraphFillsThePrintableAreaInTwips)
{
    // At 600 dots per inch, 20 cm is 20 / 2.54 × 600 ≈ 4724.4 dots, giving a surface 4724 wide.
    RecordingBackend printer(true, {20, 28}, 600);
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(printer, "portrait", 1));
    EXPECT_EQ(printer.Calls.front(), "Start portrait");
    EXPECT_EQ(printer.Surface().PixW, 4724);  // 20 cm at 600 dots per inch
    // the page fills the whole surface: its corners are the surface's corners
    EXPECT_EQ(dev.xUsr2Pixel(0), 0);
    EXPECT_EQ(dev.yUsr2Pixel(0), printer.Surface().PixH);
    EXPECT_EQ(dev.xUsr2Pixel(20), printer.Surface().PixW);
    EXPECT_EQ(dev.yUsr2Pixel(28), 0);
}

TEST(VeltGrStr, APageWithoutAreaOrAZeroScaleIsRefused)
{
    VeltCls dev;
    RecordingBackend noPage(false, {0, 0});
    // A page of zero area, or a scale of zero, makes VeltGrStr return false. The zero scale also
    // leaves the window without any calls.
    EXPECT_FALSE(dev.VeltGrStr(noPage, "", 1));
    RecordingBackend window(false, {20, 28});
    EXPECT_FALSE(dev.VeltGrStr(window, "", 0));
    EXPECT_TRUE(window.Calls.empty());
}

}  // namespace
