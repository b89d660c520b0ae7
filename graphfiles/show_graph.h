#pragma once
// The standard figures on the screen: each one drawn on a new graph window,
// its graph-file text (and the differences data text) kept for saving.
#include <functional>

class GraphBackend;
class MainWindow;
class MessageBox;
class Sound;
struct RunState;

// Opens a new graph window and hands its surface to the figure; the window
// lives on after the figure (the user closes it).
using NewGraphWindow = std::function<GraphBackend&()>;

// Draws figure kind 1..3 of the data (and model) of state on a new window,
// replaces GraText(kind) and, for the differences, DifText, then refreshes
// the main window. A figure that cannot be drawn empties its texts, leaves
// ErrFlag -1 and opens no window when the model fails.
void ShowGraph(RunState& state, MessageBox& box, Sound& sound, MainWindow& main, const NewGraphWindow& newWindow,
               int kind);
