#pragma once
// What the two option panels of the main window change around themselves:
// while a panel is open its name is the window's caption and the five menus
// are disabled, so no command can start until one of the panel's own buttons
// closes it. The panels themselves live in work_dir_panel.h and
// graph_settings.h.
#include <string>

#include "shell/menu_state.h"

struct RunState;

enum class OptionPanel { WorkDir, GraphSettings };

// The main window's caption when no panel is open.
inline constexpr const char* kMainCaption = "TORVAN";

// Disables the five menus and returns the caption naming the panel.
std::string OpenOptionPanel(OptionPanel panel, MenuState& menus);

// Enables the menus again ("&Adattamento" only when a model is defined) and
// returns the main window's own caption.
std::string CloseOptionPanel(const RunState& state, MenuState& menus);

// Where an open panel stands in the main window's client area, in twips: its
// top a little above the client area, centred on the window's outer width.
struct PanelPlace {
    double Left = 0;
    double Top = 0;
};
PanelPlace OptionPanelPlace(double mainOuterWidth, double panelWidth);
