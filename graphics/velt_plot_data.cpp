// The plot of a data set: error bars with caps, then a mark on every point,
// on linear or logarithmic axes.
#include <cmath>
#include <optional>

#include "graphics/error_bar.h"
#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"

namespace {

// Long plots show their progress on a window every so many points.
constexpr int kRefreshEvery = 100;

bool Finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

}  // namespace

double VeltCls::xLowEdgeScr() const
{
    const double left = ClipPixels ? ClipPixels->Left / PixW * ScrW : XlScr;
    const double right = ClipPixels ? ClipPixels->Right / PixW * ScrW : XrScr;
    return static_cast<double>(xScaleU2L) * xScaleL2S > 0 ? left : right;
}

double VeltCls::yLowEdgeScr() const
{
    const double top = ClipPixels ? ClipPixels->Top / PixH * ScrH : YtScr;
    const double bottom = ClipPixels ? ClipPixels->Bottom / PixH * ScrH : YbScr;
    return static_cast<double>(yScaleU2L) * yScaleL2S > 0 ? top : bottom;
}

void VeltCls::PlotData(const std::vector<double>& Xpnt, const std::vector<double>& ErrXpnt,
                       const std::vector<double>& Ypnt, const std::vector<double>& ErrYpnt, int NumPnt,
                       bool kXpntErr, bool iXLog, bool iYLog)
{
    const auto holds = [NumPnt](const std::vector<double>& a) { return NumPnt < static_cast<long long>(a.size()); };
    if (NumPnt > 0 && !(holds(Xpnt) && holds(Ypnt) && holds(ErrYpnt) && (!kXpntErr || holds(ErrXpnt))))
        throw GraphError("data arrays shorter than the number of points");

    // Caps are as long as the mark is wide, on the page, whatever the scale;
    // a bar that does not reach out of the mark is not drawn.
    const double c = VeltMarkDim / 10.0;
    const auto yEndScr = [&](const BarEnd& end) { return end.AtLowEdge ? yLowEdgeScr() : yUsr2Scr(end.Value); };
    const auto xEndScr = [&](const BarEnd& end) { return end.AtLowEdge ? xLowEdgeScr() : xUsr2Scr(end.Value); };

    for (int i = 1; i <= NumPnt; ++i) {
        const std::optional<double> xv = PlotValue(Xpnt[i], iXLog);
        const std::optional<double> yv = PlotValue(Ypnt[i], iYLog);
        const std::optional<ErrorBar> ybar = ErrorBarOf(Ypnt[i], ErrYpnt[i], iYLog);
        if (xv && ybar) {
            const double X = xUsr2Scr(*xv);
            const double lo = yEndScr(ybar->Low);
            const double hi = yEndScr(ybar->High);
            const double xl = xLog2Scr(xUsr2Log(*xv) - c);
            const double xr = xLog2Scr(xUsr2Log(*xv) + c);
            if (Finite(X, lo) && std::isfinite(hi) && Finite(xl, xr) && std::abs(lo - hi) / std::abs(yScaleL2S) / 2 > c) {
                VeltLineScr(X, lo, X, hi);
                // A bar cut at the edge of the plot area has no cap there.
                for (const BarEnd& end : {ybar->Low, ybar->High}) {
                    if (!end.AtLowEdge)
                        VeltLineScr(xl, yEndScr(end), xr, yEndScr(end));
                }
            }
        }
        const std::optional<ErrorBar> xbar = kXpntErr ? ErrorBarOf(Xpnt[i], ErrXpnt[i], iXLog) : std::nullopt;
        if (yv && xbar) {
            const double Y = yUsr2Scr(*yv);
            const double lo = xEndScr(xbar->Low);
            const double hi = xEndScr(xbar->High);
            const double yb = yLog2Scr(yUsr2Log(*yv) - c);
            const double yt = yLog2Scr(yUsr2Log(*yv) + c);
            if (Finite(Y, lo) && std::isfinite(hi) && Finite(yb, yt) && std::abs(lo - hi) / std::abs(xScaleL2S) / 2 > c) {
                VeltLineScr(lo, Y, hi, Y);
                for (const BarEnd& end : {xbar->Low, xbar->High}) {
                    if (!end.AtLowEdge)
                        VeltLineScr(xEndScr(end), yb, xEndScr(end), yt);
                }
            }
        }
        if (i % kRefreshEvery == 0)
            VeltRefresh();
    }

    for (int i = 1; i <= NumPnt; ++i) {
        const std::optional<double> xv = PlotValue(Xpnt[i], iXLog);
        const std::optional<double> yv = PlotValue(Ypnt[i], iYLog);
        if (xv && yv && Finite(xUsr2Scr(*xv), yUsr2Scr(*yv)))
            VeltMark(*xv, *yv);
        if (i % kRefreshEvery == 0)
            VeltRefresh();
    }
}
