/*
 * Plans and draws one standard figure. When PlanFigure yields nothing, no window opens. A
 * GraphError from DrawFigure counts the same as a missing plot box: the figure's saved texts are
 * emptied and ErrFlag becomes kErrFail. On success the texts are rebuilt from the plan and the
 * plot box.
 */
#include "graphfiles/show_graph.h"

#include "graphfiles/draw_figure.h"
#include "graphfiles/fig_kind.h"
#include "graphfiles/figure_plan.h"
#include "graphfiles/figure_text.h"
#include "graphics/graph_error.h"
#include "graphics/velt_cls.h"
#include "shell/main_window.h"
#include "state/run_state.h"

void ShowGraph(RunState& state, MessageBox& box, Sound& sound, MainWindow& main, const NewGraphWindow& newWindow,
               int kind)
{
    const std::optional<FigurePlan> plan = PlanFigure(state, box, sound, kind);
    if (plan) {
        // The device lives as long as the drawing; the window keeps the
        // picture it drew.
        VeltCls dev;
        std::optional<PlotBox> plotBox;
        try {
            plotBox = DrawFigure(dev, newWindow(), state, *plan);
        } catch (const GraphError&) {
            plotBox.reset();
        }
        if (plotBox) {
            state.Fig.GraText[kind] = FigureText(state, *plan, *plotBox);
            if (kind == kFigDifferences)
                state.Fig.DifText = DifferencesText(state, *plan);
        } else {
            state.Fig.GraText[kind].clear();
            if (kind == kFigDifferences)
                state.Fig.DifText.clear();
            state.ErrFlag = kErrFail;
        }
    }
    // The main window is refreshed in every case.
    main.Msg();
}
