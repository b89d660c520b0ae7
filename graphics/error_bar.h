#pragma once
// Where a data point and its error bar lie on an axis. A linear axis plots
// the values themselves; a logarithmic axis (mapped in base-10 logarithms)
// plots their logarithms, so a value that is not positive has no place on
// it: such a point is left out, and such a bar end (y = dy, as in counts of
// 1 +- 1) reaches to the edge of the plot area on the side of small values.
// A bar end is never reflected to the other side of the point.
#include <optional>

// The plotted value, or none for a value that is not finite or has no
// place on the axis.
std::optional<double> PlotValue(double v, bool logAxis);

struct BarEnd {
    double Value = 0;         // plotted value, when not at the edge
    bool AtLowEdge = false;   // below every value the axis can show
};

struct ErrorBar {
    BarEnd Low;   // at v - err
    BarEnd High;  // at v + err
};

// The bar of the point v with uncertainty err; none when the point itself
// or a bar end cannot be plotted.
std::optional<ErrorBar> ErrorBarOf(double v, double err, bool logAxis);
