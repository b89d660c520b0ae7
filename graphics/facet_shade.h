#pragma once
// The shade of a triangular facet of a surface: 255 times the square root of
// the cosine of the angle between the facet's normal and the line of sight,
// so a facet seen face-on is at full brightness and one seen edge-on black.
//
// The cosine is the ratio of the facet's projected area to its true area.
// The true area comes from the grid spacings and the heights; the projected
// area from the corners' device pixels, turned into user units by the pixel
// area of one user unit square. That area is measured as the difference of
// two mapped points along each axis, in doubles, so it does not depend on
// where the mapping puts its origin, and every product is a double, so no
// picture is large enough to overflow it.
#include <cstdint>

// A corner of a facet: its device pixel and its height.
struct FacetCorner {
    std::int32_t PixX = 0;
    std::int32_t PixY = 0;
    double Z = 0;
};

// The facet with corner c, its neighbour nx along x (one grid step dx away)
// and its neighbour ny along y (dy away); pixelsPerUnitSquare is the pixel
// area of one user unit square.
double FacetShade(const FacetCorner& c, const FacetCorner& nx, const FacetCorner& ny, double dx, double dy,
                  double pixelsPerUnitSquare);
