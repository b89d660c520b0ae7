/*
 * Checks HsbToRgb against a table of hue, saturation and brightness triples and the 0-255 channels
 * each should give, including how hue and brightness fold back into range. A second test checks
 * that inputs that are not finite still give a value within 24 bits. A third test checks that
 * HueRamp rises, holds, falls and folds back. Split unpacks a packed colour so whole channels can
 * be compared.
 */
#include <gtest/gtest.h>

#include "graphics/hsb_color.h"

namespace {

struct Channels {
    int R, G, B;
    friend bool operator==(const Channels&, const Channels&) = default;
};

// Red sits in bits 0-7, green in 8-15 and blue in 16-23, so 0x0080FF splits to {255, 128, 0}.
Channels Split(RgbColor c) { return {int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}; }

TEST(HsbToRgb, GivesTheColoursOfTheModel)
{
    const struct {
        double h, s, b;
        Channels rgb;
    } cases[] = {
        {0, 1, 0.5, {255, 0, 0}},
        {1.0 / 6, 1, 0.5, {255, 255, 0}},
        {1.0 / 3, 1, 0.5, {0, 255, 0}},
        {2.0 / 3, 1, 0.5, {0, 0, 255}},
        {0.1, 1, 0.75, {255, 204, 128}},  // 127.5 rounds to the even 128
        {0.3, 0, 0.25, {64, 64, 64}},     // grey 63.75
        {0.7, 0, 1, {255, 255, 255}},
        {0.4, 1, 1, {255, 255, 255}},
        {0.4, 0.6, 0, {0, 0, 0}},
        {0, 1, 255.0 / 512, {254, 0, 0}},  // a shaded colour is never brighter than the pure one
        {1, 1, 0.5, {255, 0, 0}},          // hue 1 is hue 0
        {-1.0 / 3, 1, 0.5, {0, 255, 0}},   // signs are dropped
        {2.0 / 3, 1, 1.5, {0, 0, 255}},    // brightness 1.5 folds to 0.5
        {0, 0.5, 0.5, {191, 64, 64}},      // half-way to the grey 127.5
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(HsbToRgb(c.h, c.s, c.b)), c.rgb) << c.h << ' ' << c.s << ' ' << c.b;
}

TEST(HsbToRgb, NumbersWithoutAValueGiveAColourAllTheSame)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // Only a bound is checked: any colour is accepted as long as nothing above the 24 colour bits
    // is set.
    for (const RgbColor c : {HsbToRgb(nan, 1, 0.5), HsbToRgb(inf, 1, 0.5), HsbToRgb(0, nan, 0.5), HsbToRgb(0, 1, nan)})
        EXPECT_LE(c, 0xFFFFFFu);
}

TEST(HueRamp, RisesHoldsFallsAndFoldsOntoTheCircle)
{
    const struct {
        double x;
        int value;
    } cases[] = {
        {0, 0},    {1.0 / 12, 128}, {1.0 / 6, 255}, {0.5, 255}, {0.6, 102},
        {2.0 / 3, 0}, {0.9, 0},     {1, 0},         {1.5, 255}, {-0.25, 255},
    };
    // The ramp rises over 0 to 1/6, holds 255 up to 1/2 and falls to 0 at 2/3. At 0.6 it gives 255
    // x (2/3 - 0.6) x 6 = 102, and at 1/12 it gives 127.5, which rounds to 128.
    for (const auto& c : cases)
        EXPECT_EQ(HueRamp(c.x), c.value) << c.x;
}

}  // namespace
