#pragma once
// The parts of the start-up that set the run state and the menu states; the
// main window runs them in order between its own steps (fonts, size, the
// start-up box).
#include <string>

#include "platform/sound.h"
#include "platform/window_rect.h"
#include "shell/menu_state.h"
#include "shell/message_box.h"

struct RunState;

// The drive of a directory: its text up to and including the first colon;
// empty when it has none (every Linux path).
std::string DriveOf(const std::string& dir);

// The defaults of the run, before any window is sized: pictures, figure
// texts, recent lists, directories (all the program directory), extensions
// and fonts.
void InitRunDefaults(RunState& state, const std::string& programDir);

// The menu states the window shows from the moment it appears.
void SetStartMenuStates(MenuState& menus);

// The information box shown once the main window is visible.
MsgCall StartUpBoxCall(const ProgramWindow* caller);

// Everything after the start-up box up to the final refresh: no data, no
// model, no function file, the empty catalogue filled, the beeps set and the
// start-up beep sounded. The caller then refreshes with Msg.
void FinishStartUp(RunState& state, MenuState& menus, Sound& sound);
