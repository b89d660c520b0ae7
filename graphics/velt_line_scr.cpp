// A straight line between two points in device twips.
#include <cmath>

#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"

void VeltCls::VeltLineScr(double xi, double yi, double xf, double yf)
{
    if (!std::isfinite(xi) || !std::isfinite(yi) || !std::isfinite(xf) || !std::isfinite(yf))
        throw GraphError("line to a point that is not a number");
    VeltDev->Line({xi / ScrW * PixW, yi / ScrH * PixH}, {xf / ScrW * PixW, yf / ScrH * PixH});
}
