#include <gtest/gtest.h>

#include <cmath>

#include "graphics/facet_shade.h"

namespace {

// A facet of one user unit square at 10 pixels per unit, corner c at the
// origin of the pixels, its neighbours along x and y at the given pixels.
TEST(FacetShade, IsTheSquareRootOfTheCosineOfTheTilt)
{
    const struct {
        const char* what;
        FacetCorner c, nx, ny;
        double shade;
    } cases[] = {
        {"seen face-on", {0, 0, 0}, {10, 0, 0}, {0, -10, 0}, 255},
        {"seen edge-on", {0, 0, 0}, {10, 0, 0}, {20, 0, 0}, 0},
        // a level facet seen at 60 degrees shows half its area
        {"tilted 60 degrees", {0, 0, 0}, {10, 0, 0}, {0, -5, 0}, 255 * std::sqrt(0.5)},
        // a rise of 1 over each step: the normal is (1, 1, 1), seen from above
        {"a slope seen from above", {0, 0, 0}, {10, 0, 1}, {0, -10, 1}, 255 * std::pow(1.0 / 3, 0.25)},
        // pixel rounding may show more than the facet holds
        {"rounded larger", {0, 0, 0}, {11, 0, 0}, {0, -10, 0}, 255},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(FacetShade(c.c, c.nx, c.ny, 1, 1, 100), c.shade, 1e-9) << c.what;
}

TEST(FacetShade, FarPixelsAndAnEmptyBaseGiveAShadeAllTheSame)
{
    constexpr std::int32_t kFar = 2147483647;
    // far pixels: the products need more than 64 bits
    EXPECT_NEAR(FacetShade({-kFar, -kFar, 0}, {kFar, -kFar, 0}, {-kFar, kFar, 0}, 1, 1, 1.0 * kFar * kFar), 255,
                1e-6);
    // a base side of length 0 leaves a facet without area
    EXPECT_EQ(FacetShade({0, 0, 0}, {0, 0, 0}, {0, -10, 0}, 0, 1, 100), 255);
}

}  // namespace
