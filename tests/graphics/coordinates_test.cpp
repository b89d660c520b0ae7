/*
 * Tests VeltCls coordinate conversions between user, logical (page centimetre), screen and pixel
 * units on a landscape window at scale 2. Before any mapping, user units equal page centimetres.
 * VeltXMap and VeltYMap then map a page interval onto a user interval, possibly a decreasing one.
 * A mapping that would be degenerate or non-finite is refused, and the previous one stays in
 * force. RoundPixel is checked separately for ties that round to even and for clamping.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"
#include "platform/recording_backend.h"

namespace {

// A4 landscape at scale 2 on a window: 28 x 20 cm, 15 twips per pixel.
class Coordinates : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dev.VeltGrStr(window, "LANDSCAPE", 2)); }
    RecordingBackend window{false, {20, 28}};
    VeltCls dev;
};

TEST_F(Coordinates, UserUnitsArePageCentimetresUntilMapped)
{
    // With no map set, user and logical coordinates are the same.
    EXPECT_DOUBLE_EQ(dev.xUsr2Log(3), 3);
    EXPECT_DOUBLE_EQ(dev.yUsr2Log(3), 3);
    // the page is stretched onto the whole surface of whole pixels
    const SurfaceSize surface = window.Surface();
    // The 28 cm page width spans ScrW, so 1 cm is ScrW / 28.
    EXPECT_NEAR(dev.xUsr2Scr(1), surface.ScrW / 28, 1e-3);
    EXPECT_NEAR(dev.xUsr2Scr(28), surface.ScrW, 1e-3);
    // page y grows upwards, device y downwards
    EXPECT_NEAR(dev.yUsr2Scr(20), 0, 1e-9);
    EXPECT_NEAR(dev.yUsr2Scr(19), surface.ScrH / 20, 1e-3);
    EXPECT_NEAR(dev.yUsr2Scr(0), surface.ScrH, 1e-3);
}

TEST_F(Coordinates, EveryConversionHasItsInverse)
{
    // Arbitrary maps, including a tiny y interval, to check that each pair of conversions undoes
    // itself.
    ASSERT_TRUE(dev.VeltXMap(2, 22, -5, 100));
    ASSERT_TRUE(dev.VeltYMap(3, 17, 1e-3, -40));
    for (const double v : {-7.25, 0.0, 0.5, 12.0, 99.5}) {
        EXPECT_NEAR(dev.xScr2Log(dev.xLog2Scr(v)), v, 1e-9);
        EXPECT_NEAR(dev.xLog2Usr(dev.xUsr2Log(v)), v, 1e-9);
        EXPECT_NEAR(dev.xScr2Usr(dev.xUsr2Scr(v)), v, 1e-9);
        EXPECT_NEAR(dev.yScr2Log(dev.yLog2Scr(v)), v, 1e-9);
        EXPECT_NEAR(dev.yLog2Usr(dev.yUsr2Log(v)), v, 1e-9);
        EXPECT_NEAR(dev.yScr2Usr(dev.yUsr2Scr(v)), v, 1e-9);
    }
    // a pixel is 15 twips: back from a pixel lands within half a pixel
    for (const double v : {-3.0, 10.0, 42.0}) {
        // The tolerance is 7.5 screen units, half of a 15-twip pixel, converted into user units.
        EXPECT_NEAR(dev.xPixel2Usr(dev.xUsr2Pixel(v)), v, dev.xScr2Usr(7.5) - dev.xScr2Usr(0));
        EXPECT_NEAR(dev.yPixel2Usr(dev.yUsr2Pixel(v)), v, std::abs(dev.yScr2Usr(7.5) - dev.yScr2Usr(0)));
    }
}

TEST_F(Coordinates, XMapOfAPageIntervalOntoAUserInterval)
{
    ASSERT_TRUE(dev.VeltXMap(2, 22, 0, 100));
    // Page 2..22 spans 20 cm for 100 user units, which gives a scale of 20 / 100 = 0.2.
    EXPECT_FLOAT_EQ(dev.xScaleU2L, 0.2f);
    EXPECT_NEAR(dev.xUsr2Log(0), 2, 1e-6);
    EXPECT_NEAR(dev.xUsr2Log(100), 22, 1e-5);
    // The page edges in user units are (0 - 2) / 0.2 = -10 and (28 - 2) / 0.2 = 130.
    EXPECT_FLOAT_EQ(dev.XlUsr, -10);
    EXPECT_FLOAT_EQ(dev.XrUsr, 130);
}

TEST_F(Coordinates, ADecreasingUserIntervalMirrorsTheAxis)
{
    // The user interval runs 100 to 0, so the scale turns negative and larger user x lies further
    // left.
    ASSERT_TRUE(dev.VeltXMap(2, 22, 100, 0));
    ASSERT_TRUE(dev.VeltYMap(2, 18, 0, -8));
    EXPECT_LT(dev.xScaleU2L, 0);
    EXPECT_NEAR(dev.xUsr2Log(100), 2, 1e-5);
    EXPECT_NEAR(dev.xUsr2Log(0), 22, 1e-5);
    EXPECT_GT(dev.xUsr2Pixel(0), dev.xUsr2Pixel(100));
    EXPECT_NEAR(dev.yUsr2Log(-8), 18, 1e-5);
    // user y grows downwards on the page now, so also on the device
    EXPECT_GT(dev.yUsr2Pixel(0), dev.yUsr2Pixel(-8));
}

TEST_F(Coordinates, ADegenerateMappingIsRefusedAndTheOldOneKept)
{
    ASSERT_TRUE(dev.VeltXMap(2, 22, 0, 100));
    ASSERT_TRUE(dev.VeltYMap(2, 18, 0, 8));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Refused inputs: an empty user interval, an empty page interval, NaN and infinity.
    EXPECT_FALSE(dev.VeltXMap(2, 22, 5, 5));
    EXPECT_FALSE(dev.VeltXMap(4, 4, 0, 100));
    EXPECT_FALSE(dev.VeltXMap(2, 22, 0, nan));
    EXPECT_FALSE(dev.VeltXMap(2, 22, 0, 1e-300));  // a scale beyond the floats
    EXPECT_FALSE(dev.VeltYMap(2, 18, 3, 3));
    EXPECT_FALSE(dev.VeltYMap(inf, 18, 0, 8));
    // The earlier map is unchanged after every refusal.
    EXPECT_FLOAT_EQ(dev.xScaleU2L, 0.2f);
    EXPECT_FLOAT_EQ(dev.XlUsr, -10);
    EXPECT_FLOAT_EQ(dev.yScaleU2L, 2);
    // User 50 still maps to page 2 + 50 * 0.2 = 12.
    EXPECT_EQ(dev.xUsr2Pixel(50), dev.xScr2Pixel(dev.xLog2Scr(12)));
}

// Halves round to even. Values beyond int32 clamp to its limits, infinities clamp the same way,
// and NaN gives 0.
TEST(RoundPixel, HalvesGoToEvenAndNothingNonFiniteBecomesAPixel)
{
    const struct {
        double value;
        std::int32_t pixel;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.7, -3},
        {1e12, 2147483647}, {-1e12, -2147483647 - 1},
        {std::numeric_limits<double>::infinity(), 2147483647},
        {-std::numeric_limits<double>::infinity(), -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RoundPixel(c.value), c.pixel) << c.value;
}

}  // namespace
