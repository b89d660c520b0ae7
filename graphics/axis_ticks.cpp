#include "graphics/axis_ticks.h"

#include <cmath>

namespace {

constexpr double kPointsPerInch = 72;
constexpr double kMmPerInch = 25.4;
constexpr double kCmPerInch = 2.54;
// Labels are as high as the ticks are long, half as much again on paper,
// twice on a window (where the page is shown at half its magnification).
constexpr double kPrinterLabelFactor = 1.5;
constexpr double kWindowLabelFactor = 2;
constexpr double kMinorTickFraction = 0.6;

}  // namespace

bool AxisDivisionsOk(int divisions) { return divisions >= 1 && divisions <= kMaxAxisDivisions; }

std::vector<double> MajorTicks(double start, double end, int divisions)
{
    std::vector<double> ticks;
    if (!AxisDivisionsOk(divisions))
        return ticks;
    const double step = (end - start) / divisions;
    for (int i = 0; i <= divisions; ++i)
        ticks.push_back(start + i * step);
    return ticks;
}

std::vector<double> MinorLogTicks(double start, double end, int divisions)
{
    std::vector<double> ticks;
    if (!AxisDivisionsOk(divisions))
        return ticks;
    const double step = (end - start) / divisions;
    for (int i = 0; i < divisions; ++i) {
        for (int j = 2; j <= 9; ++j)
            ticks.push_back(start + i * step + step * std::log10(static_cast<double>(j)));
    }
    return ticks;
}

AxisLayout AxisLayoutFor(double tickMm, bool printer)
{
    AxisLayout layout;
    const double factor = printer ? kPrinterLabelFactor : kWindowLabelFactor;
    layout.LabelPoints = factor * std::abs(tickMm) * kPointsPerInch / kMmPerInch;
    const double h = layout.LabelPoints * kCmPerInch / kPointsPerInch;
    layout.Side = tickMm > 0 ? 1 : (tickMm < 0 ? -1 : 0);
    layout.Tick = tickMm / 10;
    layout.MinorTick = kMinorTickFraction * layout.Tick;
    // Labels and title lie on the side opposite the ticks, a tick length
    // and one (title: two) label heights away from the axis.
    layout.LabelOffset = -layout.Tick - layout.Side * h;
    layout.TitleOffset = -2 * layout.Tick - 2 * layout.Side * h;
    return layout;
}
