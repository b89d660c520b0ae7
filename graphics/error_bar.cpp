/*
 * Maps points and bar ends to plotted values. On a log axis, a bar end that is not positive is
 * marked as lying at the low edge, not dropped.
 */
#include "graphics/error_bar.h"

#include <cmath>

namespace {

std::optional<BarEnd> BarEndOf(double v, bool logAxis)
{
    if (logAxis && v <= 0)
        return BarEnd{0, true};
    const std::optional<double> plotted = PlotValue(v, logAxis);
    if (!plotted)
        return std::nullopt;
    return BarEnd{*plotted, false};
}

}  // namespace

std::optional<double> PlotValue(double v, bool logAxis)
{
    if (!std::isfinite(v) || (logAxis && v <= 0))
        return std::nullopt;
    const double plotted = logAxis ? std::log10(v) : v;
    if (!std::isfinite(plotted))
        return std::nullopt;
    return plotted;
}

std::optional<ErrorBar> ErrorBarOf(double v, double err, bool logAxis)
{
    // The point must plot before its bar ends are tried. An end that overflows to infinity drops
    // the whole bar.
    if (!PlotValue(v, logAxis))
        return std::nullopt;
    const std::optional<BarEnd> low = BarEndOf(v - err, logAxis);
    const std::optional<BarEnd> high = BarEndOf(v + err, logAxis);
    if (!low || !high)
        return std::nullopt;
    return ErrorBar{*low, *high};
}
