#pragma once

struct RunState;

// Lays out the graphics-settings panel with its defaults: every figure kind
// at magnification 1.0, figures on landscape paper.
void LayoutGraphSettings(RunState& state);
