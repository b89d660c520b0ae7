#pragma once
// Draws a planned standard figure on a graph surface through a new graphics
// device: plot box, axes with their legends, the model curve or the zero
// line, and the data with their error bars, clipped to the plot box.
#include <optional>

#include "graphfiles/figure_text.h"

class GraphBackend;
class VeltCls;
struct FigurePlan;
struct RunState;

// The plot box the figure was drawn in; nothing when the surface could not
// start the graph. A drawing step that fails throws GraphError.
std::optional<PlotBox> DrawFigure(VeltCls& dev, GraphBackend& surface, const RunState& state,
                                  const FigurePlan& plan);
