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
    // a bar that does not reach out of the mark is not drawn. A bar is given
    // along its own axis: at `across`, from lo to hi (twips), with caps from
    // capA to capB across it at each end not cut at the edge of the plot area.
    const double c = VeltMarkDim / 10.0;
    const auto drawBar = [&](bool vertical, double across, double lo, double hi, const ErrorBar& bar, double capA,
                             double capB, double twipsPerCm) {
        const auto line = [&](double a1, double c1, double a2, double c2) {
            if (vertical)
                VeltLineScr(c1, a1, c2, a2);
            else
                VeltLineScr(a1, c1, a2, c2);
        };
        if (!Finite(across, lo) || !Finite(hi, capA) || !std::isfinite(capB) ||
            !(std::abs(lo - hi) / std::abs(twipsPerCm) / 2 > c))
            return;
        line(lo, across, hi, across);
        if (!bar.Low.AtLowEdge)
            line(lo, capA, lo, capB);
        if (!bar.High.AtLowEdge)
            line(hi, capA, hi, capB);
    };
    const auto yEndScr = [&](const BarEnd& end) { return end.AtLowEdge ? yLowEdgeScr() : yUsr2Scr(end.Value); };
    const auto xEndScr = [&](const BarEnd& end) { return end.AtLowEdge ? xLowEdgeScr() : xUsr2Scr(end.Value); };

    for (int i = 1; i <= NumPnt; ++i) {
        const std::optional<double> xv = PlotValue(Xpnt[i], iXLog);
        const std::optional<double> yv = PlotValue(Ypnt[i], iYLog);
        const std::optional<ErrorBar> ybar = ErrorBarOf(Ypnt[i], ErrYpnt[i], iYLog);
        if (xv && ybar) {
            drawBar(true, xUsr2Scr(*xv), yEndScr(ybar->Low), yEndScr(ybar->High), *ybar,
                    xLog2Scr(xUsr2Log(*xv) - c), xLog2Scr(xUsr2Log(*xv) + c), yScaleL2S);
        }
        const std::optional<ErrorBar> xbar = kXpntErr ? ErrorBarOf(Xpnt[i], ErrXpnt[i], iXLog) : std::nullopt;
        if (yv && xbar) {
            drawBar(false, yUsr2Scr(*yv), xEndScr(xbar->Low), xEndScr(xbar->High), *xbar,
                    yLog2Scr(yUsr2Log(*yv) - c), yLog2Scr(yUsr2Log(*yv) + c), xScaleL2S);
        }
        if (i % kRefreshEvery == 0)
            VeltRefresh();
    }

    // The marks between two refreshes go to the device together.
    std::vector<PixelPoint> marks;
    for (int i = 1; i <= NumPnt; ++i) {
        const std::optional<double> xv = PlotValue(Xpnt[i], iXLog);
        const std::optional<double> yv = PlotValue(Ypnt[i], iYLog);
        if (xv && yv && Finite(xUsr2Scr(*xv), yUsr2Scr(*yv)))
            marks.push_back({xUsr2Scr(*xv), yUsr2Scr(*yv)});
        if (i % kRefreshEvery == 0) {
            DrawMarks(marks);
            marks.clear();
            VeltRefresh();
        }
    }
    DrawMarks(marks);
}
