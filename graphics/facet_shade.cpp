#include "graphics/facet_shade.h"

#include <cmath>

double FacetShade(const FacetCorner& c, const FacetCorner& nx, const FacetCorner& ny, double dx, double dy,
                  double pixelsPerUnitSquare)
{
    const double base = dx * dy;
    const double alongY = dy * (c.Z - nx.Z);
    const double alongX = dx * (c.Z - ny.Z);
    const double normal2 = base * base + alongY * alongY + alongX * alongX;

    const double area = (double(c.PixY) - nx.PixY) * (double(c.PixX) - ny.PixX) -
                        (double(c.PixY) - ny.PixY) * (double(c.PixX) - nx.PixX);
    double projected2 = area * area / pixelsPerUnitSquare / pixelsPerUnitSquare;
    // Pixel rounding can make the projection look larger than the facet; a
    // facet without area (a base side of length 0) has nothing to hide and
    // is shown at full brightness, as the limit of that clamp.
    if (!(projected2 < normal2))
        return 255;
    return 255 * std::sqrt(std::sqrt(projected2 / normal2));
}
