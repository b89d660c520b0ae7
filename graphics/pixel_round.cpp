/*
 * Rounds a double to the nearest int32, halves to even, clamping out-of-range values.
 */
#include "graphics/pixel_round.h"

#include <cmath>
#include <limits>

std::int32_t RoundPixel(double value)
{
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0;
    const double below = std::floor(value);
    const double fraction = value - below;
    double rounded = below;
    // 2.5 stays 2; 3.5 becomes 4, because 3 is odd.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    // Clamping before the cast keeps the out-of-range conversion from being undefined.
    if (rounded <= kMin)
        return std::numeric_limits<std::int32_t>::min();
    if (rounded >= kMax)
        return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(rounded);
}
