/*
 * Keeps the graphics-settings panel and RunState in step: the scroll bars set the magnifications
 * at once, OpenGraphSettings saves magnifications, orientation and background, and CmdImpGra_Click
 * either takes the panel's values or restores those saved copies, so it relies on
 * OpenGraphSettings having run when the panel opened.
 */
#include "shell/graph_settings.h"

#include <algorithm>
#include <charconv>

#include "state/run_state.h"

namespace {

// The number a value label shows; a label that does not read as a number
// leaves the magnification as it was.
float LabelNumber(const std::string& label, float previous)
{
    // On failure from_chars leaves value as it was, and the end check refuses trailing characters;
    // ".5" reads as 0.5, so labels below 1 parse.
    float value = previous;
    const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), value);
    return ec == std::errc() && end == label.data() + label.size() ? value : previous;
}

}  // namespace

std::string ZoomLabel(int value)
{
    // Example: 5 gives "" + "." + "5" = ".5", 15 gives "1.5", 20 gives "2.0".
    const std::string units = value >= 10 ? std::to_string(value / 10) : std::string();
    return units + "." + std::to_string(value % 10);
}

void LayoutGraphSettings(RunState& state, GraphSettingsPanel& panel)
{
    state.GraZoom.fill(1.0f);
    state.GraZoomSaved.fill(1.0f);
    panel.VScFct.fill(kZoomStart);
    panel.LblFctVal.fill(ZoomLabel(kZoomStart));
    panel.OptOriLandscape = true;
    state.FigLandscape = true;
}

void OpenGraphSettings(RunState& state)
{
    state.BackIdxSaved = state.BackIdx;
    state.GraZoomSaved = state.GraZoom;
    state.FigLandscapeSaved = state.FigLandscape;
}

void VScFct_Change(RunState& state, GraphSettingsPanel& panel, int index, int value)
{
    if (index < 0 || index > 3)
        return;
    // The clamp keeps the magnification between 0.5 and 2.0.
    value = std::clamp(value, kZoomTop, kZoomBottom);
    panel.VScFct[index] = value;
    panel.LblFctVal[index] = ZoomLabel(value);
    state.GraZoom[index] = static_cast<float>(value) / 10.0f;
}

int Image1_Click(RunState& state)
{
    // BackMax is the last picture's index; past it the cycle restarts at 0.
    state.BackIdx = state.BackIdx >= state.BackMax ? 0 : state.BackIdx + 1;
    return state.BackIdx;
}

int CmdImpGra_Click(RunState& state, const GraphSettingsPanel& panel, int index)
{
    // Accepting rereads the magnifications from the labels; the background needs nothing here,
    // since Image1_Click already set BackIdx.
    if (index == 1) {
        for (int i = 0; i < 4; ++i)
            state.GraZoom[i] = LabelNumber(panel.LblFctVal[i], state.GraZoom[i]);
        state.FigLandscape = panel.OptOriLandscape;
    } else {
        state.GraZoom = state.GraZoomSaved;
        state.FigLandscape = state.FigLandscapeSaved;
        state.BackIdx = state.BackIdxSaved;
    }
    return state.BackIdx;
}
