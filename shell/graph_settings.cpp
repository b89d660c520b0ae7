#include "shell/graph_settings.h"

#include "shell/run_state.h"

void LayoutGraphSettings(RunState& state)
{
    state.GraZoom.fill(1.0f);
    state.GraZoomSaved.fill(1.0f);
    state.FigLandscape = true;
}
