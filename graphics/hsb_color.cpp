#include "graphics/hsb_color.h"

#include <array>
#include <cmath>

#include "graphics/pixel_round.h"

namespace {

// The fraction of a non-negative value past its whole part, except that
// values up to 1 stay as they are (so exactly 1 stays 1).
template <typename T>
T FoldAboveOne(T value)
{
    return value > 1 ? value - std::floor(value) : value;
}

}  // namespace

// The thresholds and the ramps are single precision, so the channels come
// out as the stored colours of the figures have them.
int HueRamp(double x)
{
    constexpr float kSixth = 1.0f / 6.0f;
    constexpr float kHalf = 0.5f;
    constexpr float kTwoThirds = 2.0f / 3.0f;
    const float at = FoldAboveOne(std::fabs(static_cast<float>(x)));
    if (at < kSixth)
        return RoundPixel(at * 6.0f * 255.0f);
    if (at <= kHalf)
        return 255;
    if (at <= kTwoThirds) {
        const float rest = kTwoThirds - at;
        return RoundPixel(rest * 6.0f * 255.0f);
    }
    return 0;
}

RgbColor HsbToRgb(double hue, double saturation, double brightness)
{
    const double h = std::fabs(hue) - std::floor(std::fabs(hue));
    std::array<int, 3> channels{HueRamp(h + 1.0 / 3.0), HueRamp(h), HueRamp(h + 2.0 / 3.0)};

    const double b = FoldAboveOne(std::fabs(brightness));
    for (int& c : channels) {
        if (b <= 0.5)
            c = RoundPixel(c * b * 2);
        else if (c < 255)
            c = RoundPixel(c + (255 - c) / 0.5 * (b - 0.5));
    }

    const double grey = 255 * b;
    const double s = FoldAboveOne(std::fabs(saturation));
    for (int& c : channels)
        c = RoundPixel(grey + s * (c - grey));
    return Rgb(channels[0], channels[1], channels[2]);
}
