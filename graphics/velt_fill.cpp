// Flood fill of an area bounded by one colour.
#include "graphics/velt_cls.h"

bool VeltCls::VeltFill(double x, double y, RgbColor LimitColor)
{
    const PixelPoint seed = Usr2Scr(x, y);
    return VeltDev->FloodFill({double(xScr2Pixel(seed.X)), double(yScr2Pixel(seed.Y))}, LimitColor);
}
