/*
 * Checks VeltPen: the device line width it sets for a width in tenths of a millimetre on windows
 * and printers, and the style it picks from the line type. It also checks the dash state string
 * VeltPenTra that the dash engine walks, that a solid pen keeps that state, that the device draws
 * styles itself when the engine is off, and that bad types throw.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// Builds a byte string from small codes. The cast through unsigned char lets values from 128 to
// 255 be written as plain ints.
std::string Codes(std::initializer_list<int> codes)
{
    std::string s;
    for (const int c : codes)
        s.push_back(static_cast<char>(static_cast<unsigned char>(c)));
    return s;
}

TEST(VeltPen, WidthStyleAndDashStateOverDevicesAndResolutions)
{
    // Printer widths: fdim 51 at 600 dpi is 5.1 mm × 600 / 25.4 ≈ 120.5, giving 120 dots. fdim 1
    // is 2.36, giving 2 dots, and at 1200 dpi it is 4.72, giving 5.
    const struct {
        bool printer;
        int dotsPerInch;
        double fdim;
        int itra;
        int width;
        int style;
        std::string tra;
    } cases[] = {
        // a window: half of fdim rounded down, 15 twips to the pixel
        {false, 0, 1, 1, 1, 0, ""},
        {false, 0, 5, 1, 2, 0, ""},
        {false, 0, 1, 2, 1, 1, Codes({1, 75, 45})},
        {false, 0, 2, 3, 1, 2, Codes({1, 15, 45})},
        {false, 0, 4, 4, 2, 3, Codes({1, 150, 90, 30, 90})},
        {false, 0, 6, 5, 3, 4, Codes({1, 225, 135, 45, 135, 45, 135})},
        {false, 0, 8, 7, 4, 1, Codes({1, 255, 153})},  // the unit capped at 51 twips
        {false, 0, 3, 10, 1, 4, Codes({1, 75, 45, 15, 45, 15, 45})},
        // no pen is thinner than a pixel, whatever width it is asked for
        {false, 0, 0, 2, 1, 1, Codes({1, 75, 45})},
        {false, 0, -4, 2, 1, 1, Codes({1, 75, 45})},
        // the printer: fdim tenths of a millimetre at its resolution
        {true, 600, 51, 2, 120, 1, Codes({1, 255, 153})},
        {true, 600, 1, 3, 2, 2, Codes({1, 5, 14})},
        {true, 1200, 1, 4, 5, 3, Codes({1, 30, 18, 6, 18})},
        {true, 600, 0.1, 2, 1, 1, Codes({1, 12, 7})},
        {true, 600, -3, 2, 1, 1, Codes({1, 12, 7})},
    };
    // Each case gets its own device and graph, so no dash state carries over between cases. The
    // device is always sent style 0, because the dash engine draws the style itself. The cases fit
    // style (itra - 1) mod 5, so type 7 gives 1 and type 10 gives 4.
    for (const auto& c : cases) {
        RecordingBackend device(c.printer, {20, 28}, c.dotsPerInch);
        VeltCls dev;
        ASSERT_TRUE(dev.VeltGrStr(device, "LANDSCAPE", 2));
        dev.VeltPen(c.fdim, c.itra);
        const std::string where = (c.printer ? "printer " : "window ") + std::to_string(c.fdim) + " type " +
                                  std::to_string(c.itra);
        EXPECT_EQ(device.Calls.back(), "SetLine " + std::to_string(c.width) + " 0") << where;
        EXPECT_EQ(dev.kVeltPen, c.style) << where;
        EXPECT_EQ(dev.VeltPenTra, c.tra) << where;
    }
}

// VeltTraLine advances the dash state along the drawn length, so the state no longer equals the
// fresh pattern. Selecting the solid type 6 keeps that walked state, while selecting a dashed type
// again restarts the pattern from its beginning.
TEST(VeltPen, ASolidPenKeepsTheDashStateAndADashedOneStartsAFreshPhase)
{
    RecordingBackend window(false, {20, 28});
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    EXPECT_EQ(dev.kVeltPen, 0) << "a graph starts with a thin solid pen";
    EXPECT_EQ(window.Calls.back(), "SetLine 1 0");
    dev.VeltPen(1, 2);
    dev.VeltTraLine(0, 0, 0.3, 0, dev.VeltPenTra);
    EXPECT_NE(dev.VeltPenTra, Codes({1, 75, 45}));
    const std::string walked = dev.VeltPenTra;
    dev.VeltPen(9, 6);
    EXPECT_EQ(dev.kVeltPen, 0);
    EXPECT_EQ(dev.VeltPenTra, walked);
    dev.VeltPen(1, 2);
    EXPECT_EQ(dev.VeltPenTra, Codes({1, 75, 45}));
}

// With VeltUseTra off, the style reaches the device through SetLine. VeltDraw then emits one
// Polyline for the three points, followed by a Refresh.
TEST(VeltPen, WithoutTheDashEngineTheDeviceDrawsTheStyle)
{
    RecordingBackend window(false, {20, 28});
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    dev.VeltUseTra = false;
    dev.VeltPen(2, 3);
    EXPECT_EQ(window.Calls.back(), "SetLine 1 2");
    window.Calls.clear();
    dev.VeltDraw({1, 2, 3}, {1, 2, 1}, 3);
    ASSERT_EQ(window.Calls.size(), 2u);
    EXPECT_EQ(window.Calls[0].rfind("Polyline ", 0), 0u) << window.Calls[0];
    EXPECT_EQ(window.Calls[1], "Refresh");
}

// Types below 1 and a NaN width throw GraphError without any call, and the current style stays at
// 0.
TEST(VeltPen, ALineTypeBelowOneIsAnError)
{
    RecordingBackend window(false, {20, 28});
    VeltCls dev;
    ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2));
    window.Calls.clear();
    for (const int itra : {0, -1, -6})
        EXPECT_THROW(dev.VeltPen(5, itra), GraphError) << itra;
    EXPECT_THROW(dev.VeltPen(std::nan(""), 2), GraphError);
    EXPECT_TRUE(window.Calls.empty());
    EXPECT_EQ(dev.kVeltPen, 0);
}

}  // namespace
