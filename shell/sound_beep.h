#pragma once
#include "platform/sound.h"

struct RunState;

// The program's two short beeps: kind 0 (start-up) and kind 1 (a failed
// evaluation while a figure is drawn); silent when the sound is off.
void SoundBeep(const RunState& state, Sound& sound, int kind);
