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

bool HasText(const std::string& title) { return title.find_first_not_of(' ') != std::string::npos; }

// An axis in device twips: where its ticks lie along it, and across it the
// axis line, the ends of the ticks and the centre lines of labels and title.
struct AxisScr {
    std::vector<double> Ticks;
    std::vector<double> Minor;  // 8 per interval on a logarithmic axis
    double Line = 0;
    double TickEnd = 0;
    double MinorEnd = 0;
    double LabelLine = 0;
    double TitleLine = 0;
};

// The axis from user ui to uf in n intervals; along converts a user value
// along the axis to twips, across a page position across it. labelOffset and
// titleOffset are page cm from the axis line. Throws GraphError for a count
// of intervals no axis can have and for positions that are not numbers.
template <class Along, class Across>
AxisScr LayOutAxis(double ui, double uf, int n, bool ilog, double acrossPage, const AxisLayout& layout,
                   double labelOffset, double titleOffset, Along along, Across across)
{
    if (!AxisDivisionsOk(n)) {
        throw GraphError("an axis needs 1 to " + std::to_string(kMaxAxisDivisions) + " divisions, not " +
                         std::to_string(n));
    }
    const double start = along(ui);
    const double end = along(uf);
    AxisScr axis;
    axis.Line = across(acrossPage);
    axis.TickEnd = across(acrossPage + layout.Tick);
    axis.MinorEnd = across(acrossPage + layout.MinorTick);
    axis.LabelLine = across(acrossPage + labelOffset);
    axis.TitleLine = across(acrossPage + titleOffset);
    const double all[] = {start, end, axis.Line, axis.TickEnd, axis.MinorEnd, axis.LabelLine, axis.TitleLine};
    if (!std::all_of(std::begin(all), std::end(all), [](double v) { return std::isfinite(v); }))
        throw GraphError("an axis whose ends are not numbers");
    axis.Ticks = MajorTicks(start, end, n);
    if (ilog)
        axis.Minor = MinorLogTicks(start, end, n);
    return axis;
}

// The ticks and the axis line, as lines from (along, across) to (along,
// across) handed to line: a tick at the start, then for every interval its
// minor ticks, its piece of the axis and the tick at its end.
template <class Line>
void DrawAxisLines(const AxisScr& axis, Line line)
{
    const std::vector<double>& ticks = axis.Ticks;
    line(ticks.front(), axis.Line, ticks.front(), axis.TickEnd);
    constexpr std::size_t kMinorPerInterval = 8;
    for (std::size_t i = 1; i < ticks.size(); ++i) {
        for (std::size_t j = kMinorPerInterval * (i - 1); j < axis.Minor.size() && j < kMinorPerInterval * i; ++j)
            line(axis.Minor[j], axis.Line, axis.Minor[j], axis.MinorEnd);
        line(ticks[i - 1], axis.Line, ticks[i], axis.Line);
        line(ticks[i], axis.Line, ticks[i], axis.TickEnd);
    }
}

}  // namespace

void VeltCls::VeltOaxis(double xi, double xf, double y, int nx, double dy, bool ilog, bool iscript,
                        const std::string& xlab)
{
    const AxisLayout layout = AxisLayoutFor(dy, iPrinter);
    const AxisScr axis = LayOutAxis(
        xi, xf, nx, ilog, yUsr2Log(y), layout, layout.LabelOffset, layout.TitleOffset,
        [this](double u) { return xUsr2Scr(u); }, [this](double page) { return yLog2Scr(page); });
    DrawAxisLines(axis, [this](double a1, double c1, double a2, double c2) { VeltLineScr(a1, c1, a2, c2); });
    if (iscript) {
        const TickLabels scale = MakeTickLabels(xi, xf, nx, ilog, false);
        for (std::size_t i = 0; i < axis.Ticks.size(); ++i) {
            VeltWinPrintString(axis.Ticks[i], axis.LabelLine, kAlignCentre, kUpright, layout.LabelPoints, false,
                               scale.Labels[i]);
        }
    }
    if (HasText(xlab)) {
        VeltWinPrintString((axis.Ticks.front() + axis.Ticks.back()) / 2, axis.TitleLine, kAlignCentre, kUpright,
                           layout.LabelPoints, false, xlab);
    }
    if (!iPrinter)
        VeltRefresh();
}

void VeltCls::VeltVaxis(double yi, double yf, double x, int ny, double dx, bool ilog, bool iscript,
                        const std::string& yLab)
{
    // Labels end (or start) a tick length from the axis, aligned towards it;
    // the title stands a further tick length and the labels' room beyond.
    const AxisLayout layout = AxisLayoutFor(dx, iPrinter);
    const AxisScr axis = LayOutAxis(
        yi, yf, ny, ilog, xUsr2Log(x), layout, -layout.Tick, -2 * layout.Tick,
        [this](double u) { return yUsr2Scr(u); }, [this](double page) { return xLog2Scr(page); });
    DrawAxisLines(axis, [this](double a1, double c1, double a2, double c2) { VeltLineScr(c1, a1, c2, a2); });
    double labelsWidth = 0;
    double labelHeight = 0;
    if (iscript) {
        const TickLabels scale = MakeTickLabels(yi, yf, ny, ilog, true);
        const int align = dx > 0 ? kAlignRight : kAlignLeft;
        for (std::size_t i = 0; i < axis.Ticks.size(); ++i) {
            VeltWinPrintString(axis.LabelLine, axis.Ticks[i], align, kUpright, layout.LabelPoints, false,
                               scale.Labels[i]);
        }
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
        VeltWinPrintString(axis.TitleLine - layout.Side * (labelsWidth + labelHeight),
                           (axis.Ticks.front() + axis.Ticks.back()) / 2, kAlignCentre, kQuarterTurn * layout.Side,
                           layout.LabelPoints, false, yLab);
    }
    if (!iPrinter)
        VeltRefresh();
}
