/*
 * Draws one figure on a device. It starts the page in the chosen orientation at that figure's zoom
 * and maps the plan's x and y ranges onto a fixed plot box. It then draws four axes, with legends
 * only on the bottom and left ones, the model curve for the data-and-model figure, and the clipped
 * data points. The differences figure draws a line at y = 0 and plots plan.R and plan.E in place
 * of the measured y and its uncertainties. It returns the box, returns nothing when the page
 * cannot start, and throws GraphError when a range cannot be mapped.
 */
#include "graphfiles/draw_figure.h"

#include <vector>

#include "graphfiles/fig_kind.h"
#include "graphfiles/figure_plan.h"
#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "state/run_state.h"

namespace {

// The plot box: 5 cm from the left edge of the page, 2 cm from the right and
// the top, 4 cm from the bottom.
PlotBox BoxOf(const VeltCls& dev)
{
    // For example, a page from 0 to 21 cm across and 0 to 29.7 cm high gives a box from 5 to 19 cm
    // in x and from 4 to 27.7 cm in y.
    return {dev.XlLog + 5.0f, dev.XrLog - 2.0f, dev.YbLog + 4.0f, dev.YtLog - 2.0f};
}

// The x uncertainties as PlotData reads them: zeros where the data have none.
std::vector<double> XErrors(const DataSet& data)
{
    // DatDx is used only when it has an entry for every index 0..NDat; otherwise a zero vector of
    // that length stands in.
    if (data.DatHasDx && static_cast<int>(data.DatDx.size()) > data.NDat)
        return data.DatDx;
    return std::vector<double>(data.NDat + 1, 0.0);
}

}  // namespace

std::optional<PlotBox> DrawFigure(VeltCls& dev, GraphBackend& surface, const RunState& state,
                                  const FigurePlan& plan)
{
    const int kind = plan.Kind;
    const DataSet& data = state.Data;
    dev.VeltCaption = "TORVAN: Grafico " + FigKindName(kind);
    // GraZoom is indexed by kind − 1, so the figure kinds count from 1.
    if (!dev.VeltGrStr(surface, state.FigLandscape ? "LANDSCAPE" : "PORTRAIT", state.GraZoom[kind - 1]))
        return std::nullopt;
    const PlotBox box = BoxOf(dev);
    if (!dev.VeltXMap(box.Xcmi, box.Xcmf, plan.Xi, plan.Xf) || !dev.VeltYMap(box.Ycmi, box.Ycmf, plan.Yi, plan.Yf))
        throw GraphError("the figure's axis range cannot be mapped onto the page");
    const std::string yLegend = kind == kFigDifferences ? data.DatLegY + " (Mis.-Calc.)" : data.DatLegY;
    dev.VeltOaxis(plan.Xi, plan.Xf, plan.Yi, plan.nDivX, 3, false, true, data.DatLegX);
    dev.VeltOaxis(plan.Xi, plan.Xf, plan.Yf, plan.nDivX, -3, false, false, "");
    dev.VeltVaxis(plan.Yi, plan.Yf, plan.Xi, plan.nDivY, 3, false, true, yLegend);
    dev.VeltVaxis(plan.Yi, plan.Yf, plan.Xf, plan.nDivY, -3, false, false, "");
    if (kind == kFigDataModel) {
        const ModelCurve& curve = state.Curve;
        // CurveIntervals intervals join CurveIntervals + 1 points.
        dev.VeltLines(curve.CurveX, curve.CurveY, curve.CurveIntervals + 1);
    }
    dev.VeltMakeMark(1.5, 5);
    if (kind == kFigDifferences) {
        dev.VeltLine(plan.Xi, 0, plan.Xf, 0);
        dev.VeltClip(plan.Xi, plan.Yi, plan.Xf, plan.Yf);
        // The x errors are all zero and hasDx is false, while plan.R and plan.E take the place of
        // y and its errors.
        dev.PlotData(data.DatX, std::vector<double>(data.NDat + 1, 0.0), plan.R, plan.E, data.NDat, false, false,
                     false);
    } else {
        dev.VeltClip(plan.Xi, plan.Yi, plan.Xf, plan.Yf);
        dev.PlotData(data.DatX, XErrors(data), data.DatY, data.DatDy, data.NDat, data.DatHasDx, false, false);
    }
    return box;
}
