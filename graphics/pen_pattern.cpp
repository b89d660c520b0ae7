/*
 * Derives a pen's line style, its width in pixels and the dash states of its styles, rounding
 * lengths half to even with RoundPixel.
 */
#include "graphics/pen_pattern.h"

#include <cmath>

#include "graphics/graph_error.h"
#include "graphics/pixel_round.h"

namespace {

constexpr int kStyles = 5;
constexpr double kLongestElement = 255;
constexpr double kLargestUnit = 51;

// With w capped, every element is at most 255 and fits in one unsigned byte.
char Element(double twips) { return static_cast<char>(static_cast<unsigned char>(RoundPixel(twips))); }

}  // namespace

int PenStyle(int itra)
{
    if (itra < 1)
        throw GraphError("line type " + std::to_string(itra) + " names no line style");
    // Type 7 gives (7 - 1) % 5 = 1, the dash.
    return (itra - 1) % kStyles;
}

int PenWidthPixels(bool printer, double fdim, double twipsPerPixel)
{
    if (!std::isfinite(fdim) || !(twipsPerPixel > 0))
        throw GraphError("pen width is not a number");
    // Printer at 10 twips per pixel, fdim 3: 3 × 144 / 254 ≈ 1.70, which gives 2 pixels; a window
    // gives floor(1.5) = 1.
    const double pixels = printer ? fdim * (1440 / twipsPerPixel) / 254 : std::floor(fdim / 2);
    const std::int32_t width = RoundPixel(pixels);
    return width < 1 ? 1 : width;
}

std::array<std::string, 5> DashPatterns(int widthPixels, double twipsPerPixel)
{
    double w = widthPixels * twipsPerPixel;
    // A w of 60 twips would make a dash of 300, so w becomes 51 and the dash 255.
    if (5 * w > kLongestElement)
        w = kLargestUnit;
    const char dot = Element(w);
    const char dash = Element(5 * w);
    const char gap = Element(3 * w);
    return {std::string(),
            std::string{kPenDown, dash, gap},
            std::string{kPenDown, dot, gap},
            std::string{kPenDown, dash, gap, dot, gap},
            std::string{kPenDown, dash, gap, dot, gap, dot, gap}};
}
