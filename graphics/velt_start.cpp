// Start and end of a graph, and printing the picture of a window graph.
#include <cmath>

#include "graphics/page_size.h"
#include "platform/twips.h"
#include "graphics/velt_cls.h"

namespace {

constexpr double kGraphLeftTwips = 500;
constexpr double kGraphTopTwips = 500;
constexpr RgbColor kBlack = 0;

}  // namespace

// Pending window events are not handled here: a command runs to its end
// before the next one starts, so a second menu command can never change the
// data of a graph that is being drawn. The window still shows at once,
// because it repaints itself when it is started.
bool VeltCls::VeltGrStr(GraphBackend& VeltOut, const std::string& VeltOri, float fScale)
{
    FntName = "Arial";
    TwCm = static_cast<float>(kTwipsPerCm);
    VeltMarkDim = 1.5f;
    VeltMarkTyp = 5;

    const PageCm printable = VeltOut.PrintableArea();
    const PageSize page = PageFromPrintable(printable.Width, printable.Height, VeltOri);
    kOri = page.kOri;
    iPrinter = VeltOut.IsPrinter();
    VeltDev = &VeltOut;
    fDevScale = iPrinter ? fScale : fScale / 2;
    if (!(page.Width > 0 && page.Height > 0 && fDevScale > 0 && std::isfinite(page.Width * page.Height * fDevScale)))
        return false;

    GraphStart start;
    start.Caption = VeltCaption;
    start.Landscape = kOri == 2;
    start.InnerWidthTwips = page.Width * TwCm * fDevScale;
    start.InnerHeightTwips = page.Height * TwCm * fDevScale;
    start.LeftTwips = kGraphLeftTwips;
    start.TopTwips = kGraphTopTwips;
    if (!VeltOut.Start(start))
        return false;
    ClipPixels.reset();
    VeltOut.SetForeColor(kBlack);

    const SurfaceSize surface = VeltOut.Surface();
    if (surface.PixW <= 0 || surface.PixH <= 0 || !(surface.ScrW > 0) || !(surface.ScrH > 0))
        return false;
    PixW = surface.PixW;
    PixH = surface.PixH;
    ScrW = surface.ScrW;
    ScrH = surface.ScrH;

    XlScr = 0;
    XrScr = ScrW;
    XlLog = 0;
    XrLog = static_cast<float>(page.Width);
    XlUsr = 0;
    XrUsr = static_cast<float>(page.Width);
    xScaleL2S = static_cast<float>((XlScr - XrScr) / (XlLog - XrLog));
    xScaleU2L = (XlLog - XrLog) / (XlUsr - XrUsr);

    YtScr = 0;
    YbScr = ScrH;
    YtLog = static_cast<float>(page.Height);
    YbLog = 0;
    YtUsr = static_cast<float>(page.Height);
    YbUsr = 0;
    yScaleL2S = static_cast<float>((YtScr - YbScr) / (YtLog - YbLog));
    yScaleU2L = (YtLog - YbLog) / (YtUsr - YbUsr);

    DashEl = {};
    VeltUseTra = true;
    VeltPen(1, 1);
    return true;
}

bool VeltCls::VeltGrEnd()
{
    return VeltDev->EndDocument();
}

bool VeltCls::VeltPrintScreen()
{
    return VeltDev->PrintPicture(kOri == 2);
}
