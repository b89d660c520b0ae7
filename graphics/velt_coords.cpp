// The four coordinate systems of a graph (user, page, device twips, device
// pixels), the conversions between them and the user mapping.
#include <cmath>
#include <optional>

#include "graphics/pixel_round.h"
#include "graphics/velt_cls.h"

namespace {

struct AxisMap {
    float Scale;   // page cm per user unit
    float AtLow;   // user value at the first page edge
    float AtHigh;  // user value at the second page edge
};

// The mapping of page iL..fL onto user iU..fU; nothing when either interval
// has length 0 or a result is not a finite number.
std::optional<AxisMap> MapAxis(double iL, double fL, double iU, double fU, float edgeLow, float edgeHigh)
{
    if (iL == fL || iU == fU)
        return std::nullopt;
    const float scale = static_cast<float>((iL - fL) / (iU - fU));
    if (scale == 0 || !std::isfinite(scale))
        return std::nullopt;
    const auto low = static_cast<float>(iU + (edgeLow - iL) / scale);
    const auto high = static_cast<float>(iU + (edgeHigh - iL) / scale);
    if (!std::isfinite(low) || !std::isfinite(high))
        return std::nullopt;
    return AxisMap{scale, low, high};
}

}  // namespace

bool VeltCls::VeltXMap(double XiL, double XfL, double XiU, double XfU)
{
    const std::optional<AxisMap> map = MapAxis(XiL, XfL, XiU, XfU, XlLog, XrLog);
    if (!map)
        return false;
    xScaleU2L = map->Scale;
    XlUsr = map->AtLow;
    XrUsr = map->AtHigh;
    return true;
}

bool VeltCls::VeltYMap(double YiL, double YfL, double YiU, double YfU)
{
    const std::optional<AxisMap> map = MapAxis(YiL, YfL, YiU, YfU, YtLog, YbLog);
    if (!map)
        return false;
    yScaleU2L = map->Scale;
    YtUsr = map->AtLow;
    YbUsr = map->AtHigh;
    return true;
}

double VeltCls::xLog2Scr(double xLog) const { return XlScr + (xLog - XlLog) * xScaleL2S; }
double VeltCls::xScr2Log(double xScr) const { return XlLog + (xScr - XlScr) / xScaleL2S; }
double VeltCls::xUsr2Log(double xUsr) const { return XlLog + (xUsr - XlUsr) * xScaleU2L; }
double VeltCls::xLog2Usr(double xLog) const { return XlUsr + (xLog - XlLog) / xScaleU2L; }
double VeltCls::xUsr2Scr(double xUsr) const { return xLog2Scr(xUsr2Log(xUsr)); }
double VeltCls::xScr2Usr(double xScr) const { return xLog2Usr(xScr2Log(xScr)); }

double VeltCls::yLog2Scr(double yLog) const { return YtScr + (yLog - YtLog) * yScaleL2S; }
double VeltCls::yScr2Log(double yScr) const { return YtLog + (yScr - YtScr) / yScaleL2S; }
double VeltCls::yUsr2Log(double yUsr) const { return YtLog + (yUsr - YtUsr) * yScaleU2L; }
double VeltCls::yLog2Usr(double yLog) const { return YtUsr + (yLog - YtLog) / yScaleU2L; }
double VeltCls::yUsr2Scr(double yUsr) const { return yLog2Scr(yUsr2Log(yUsr)); }
double VeltCls::yScr2Usr(double yScr) const { return yLog2Usr(yScr2Log(yScr)); }

std::int32_t VeltCls::xScr2Pixel(double xScr) const { return RoundPixel(xScr / ScrW * PixW); }
std::int32_t VeltCls::yScr2Pixel(double yScr) const { return RoundPixel(yScr / ScrH * PixH); }
std::int32_t VeltCls::xUsr2Pixel(double fx) const { return xScr2Pixel(xUsr2Scr(fx)); }
std::int32_t VeltCls::yUsr2Pixel(double fy) const { return yScr2Pixel(yUsr2Scr(fy)); }

float VeltCls::xPixel2Usr(double xPixel) const
{
    return static_cast<float>(xScr2Usr(xPixel / PixW * ScrW));
}

float VeltCls::yPixel2Usr(double yPixel) const
{
    return static_cast<float>(yScr2Usr(yPixel / PixH * ScrH));
}
