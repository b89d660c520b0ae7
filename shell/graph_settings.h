#pragma once
// The rules of the graphics-settings panel: the magnification of each figure
// kind (0 data, 1 data and model, 2 differences, 3 graph files), the paper
// orientation of the figures and the background picture of the main window.
// The magnifications change at once while the panel is open; the orientation
// and the background take effect on "&Accetta". "&Rinuncia" brings back what
// the settings were when the panel opened, the background picture included.
#include <array>
#include <string>

struct RunState;

// The scroll bar of each kind runs from kZoomTop (top) to kZoomBottom in
// steps of 1; its value over ten is the magnification.
inline constexpr int kZoomTop = 5;
inline constexpr int kZoomBottom = 20;
inline constexpr int kZoomStart = 10;

// The states of the panel's controls, which outlast a "&Rinuncia": the next
// opening shows them as the user left them.
struct GraphSettingsPanel {
    std::array<int, 4> VScFct{kZoomStart, kZoomStart, kZoomStart, kZoomStart};
    std::array<std::string, 4> LblFctVal{"1.0", "1.0", "1.0", "1.0"};
    bool OptOriLandscape = true;  // "Orizzontale" selected, else "Verticale"
};

// The row names, top to bottom.
inline constexpr std::array<const char*, 4> kZoomRowNames = {"Dati", "Dati e Funzione", "Differenze", "File Grafico"};

// A scroll bar's value as its label shows it: one decimal, "." as the point
// and no digit before it below 1 (".5" to "2.0").
std::string ZoomLabel(int value);

// Sets the defaults: every magnification 1.0 (saved copies too), every row at
// the start value, landscape paper selected.
void LayoutGraphSettings(RunState& state, GraphSettingsPanel& panel);

// Opening: the current settings are kept for "&Rinuncia".
void OpenGraphSettings(RunState& state);

// A scroll bar moved to value (clamped to its range): the kind's
// magnification follows at once.
void VScFct_Change(RunState& state, GraphSettingsPanel& panel, int index, int value);

// A click on the visible picture shows the next one, after the last the
// first. Returns the picture now shown.
int Image1_Click(RunState& state);

// Closes the panel: index 1 ("&Accetta") takes the magnifications shown, the
// orientation selected and the picture shown; index 0 ("&Rinuncia") restores
// the settings saved at the opening. Returns the main window's background
// picture.
int CmdImpGra_Click(RunState& state, const GraphSettingsPanel& panel, int index);
