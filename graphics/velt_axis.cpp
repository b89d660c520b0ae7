// Axes: a line with equally spaced ticks (and minor ticks on a logarithmic
// axis, one decade per interval), tick labels and a title, set as typeset
// text on the side opposite the ticks.
#include <algorithm>
#include <cmath>

#include "graphics/axis_ticks.h"
#include "graphics/graph_error.h"
#include "graphics/tick_labels.h"
#include "graphics/velt_cls.h"

namespace {

constexpr int kAlignLeft = 0;
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
constexpr double kUpright = 0;
constexpr double kQuarterTurn = 90;

bool AllFinite(std::initializer_list<double> values)
{
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

bool HasText(const std::string& title) { return title.find_first_not_of(' ') != std::string::npos; }

void CheckDivisions(int divisions)
{
    if (!AxisDivisionsOk(divisions)) {
        throw GraphError("an axis needs 1 to " + std::to_string(kMaxAxisDivisions) + " divisions, not " +
                         std::to_string(divisions));
    }
}

// The ticks and the axis line, as lines from (along, across) to (along,
// across) handed to line: a tick at the start, then for every interval its
// minor ticks, its piece of the axis and the tick at its end.
template <class Line>
void DrawAxisLines(const std::vector<double>& ticks, const std::vector<double>& minor, double axis,
                   double tickEnd, double minorEnd, Line line)
{
    line(ticks.front(), axis, ticks.front(), tickEnd);
    constexpr std::size_t kMinorPerInterval = 8;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        for (std::size_t j = kMinorPerInterval * (i - 1); j < minor.size() && j < kMinorPerInterval * i; ++j)
            line(minor[j], axis, minor[j], minorEnd);
        line(ticks[i - 1], axis, ticks[i], axis);
        line(ticks[i], axis, ticks[i], tickEnd);
    }
}

}  // namespace

void VeltCls::VeltOaxis(double xi, double xf, double y, int nx, double dy, bool ilog, bool iscript,
                        const std::string& xlab)
{
    CheckDivisions(nx);
    const AxisLayout layout = AxisLayoutFor(dy, iPrinter);
    const double X0 = xUsr2Scr(xi);
    const double X1 = xUsr2Scr(xf);
    const double Y = yUsr2Scr(y);
    const double yLog = yUsr2Log(y);
    const double Yt = yLog2Scr(yLog + layout.Tick);
    const double Ym = yLog2Scr(yLog + layout.MinorTick);
    const double labelY = yLog2Scr(yLog + layout.LabelOffset);
    const double titleY = yLog2Scr(yLog + layout.TitleOffset);
    if (!AllFinite({X0, X1, Y, Yt, Ym, labelY, titleY}))
        throw GraphError("an axis whose ends are not numbers");

    const std::vector<double> ticks = MajorTicks(X0, X1, nx);
    const std::vector<double> minor = ilog ? MinorLogTicks(X0, X1, nx) : std::vector<double>{};
    DrawAxisLines(ticks, minor, Y, Yt, Ym,
                  [this](double a1, double c1, double a2, double c2) { VeltLineScr(a1, c1, a2, c2); });
    if (iscript) {
        const TickLabels scale = MakeTickLabels(xi, xf, nx, ilog, false);
        for (std::size_t i = 0; i < ticks.size(); ++i)
            VeltWinPrintString(ticks[i], labelY, kAlignCentre, kUpright, layout.LabelPoints, false, scale.Labels[i]);
    }
    if (HasText(xlab))
        VeltWinPrintString((X0 + X1) / 2, titleY, kAlignCentre, kUpright, layout.LabelPoints, false, xlab);
    if (!iPrinter)
        VeltRefresh();
}

void VeltCls::VeltVaxis(double yi, double yf, double x, int ny, double dx, bool ilog, bool iscript,
                        const std::string& yLab)
{
    CheckDivisions(ny);
    const AxisLayout layout = AxisLayoutFor(dx, iPrinter);
    const double Y0 = yUsr2Scr(yi);
    const double Y1 = yUsr2Scr(yf);
    const double X = xUsr2Scr(x);
    const double xLog = xUsr2Log(x);
    const double Xt = xLog2Scr(xLog + layout.Tick);
    const double Xm = xLog2Scr(xLog + layout.MinorTick);
    const double labelX = xLog2Scr(xLog - layout.Tick);
    const double titleX = xLog2Scr(xLog - 2 * layout.Tick);
    if (!AllFinite({Y0, Y1, X, Xt, Xm, labelX, titleX}))
        throw GraphError("an axis whose ends are not numbers");

    const std::vector<double> ticks = MajorTicks(Y0, Y1, ny);
    const std::vector<double> minor = ilog ? MinorLogTicks(Y0, Y1, ny) : std::vector<double>{};
    DrawAxisLines(ticks, minor, X, Xt, Xm,
                  [this](double a1, double c1, double a2, double c2) { VeltLineScr(c1, a1, c2, a2); });
    // The title stands beyond the widest label and one label height more.
    double labelsWidth = 0;
    double labelHeight = 0;
    if (iscript) {
        const TickLabels scale = MakeTickLabels(yi, yf, ny, ilog, true);
        const int align = dx > 0 ? kAlignRight : kAlignLeft;
        for (std::size_t i = 0; i < ticks.size(); ++i)
            VeltWinPrintString(labelX, ticks[i], align, kUpright, layout.LabelPoints, false, scale.Labels[i]);
        // A label is as wide as it is set: "10^{-2}" is a 10 and a smaller
        // -2, not the seven characters of its notation. The width table is
        // the one the labels were just drawn with.
        const GraphFont font{FntName, layout.LabelPoints * fDevScale};
        for (const std::string& label : scale.Labels) {
            labelsWidth = std::max(labelsWidth, VeltTypeset(label, LenLett, 0, 0).Width);
            labelHeight = VeltDev->TextSize(label, font).Y / PixH * ScrH;
        }
    }
    if (HasText(yLab)) {
        VeltWinPrintString(titleX - layout.Side * (labelsWidth + labelHeight), (Y0 + Y1) / 2, kAlignCentre,
                           kQuarterTurn * layout.Side, layout.LabelPoints, false, yLab);
    }
    if (!iPrinter)
        VeltRefresh();
}
