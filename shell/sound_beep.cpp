/*
 * Plays one of two configured tones unless sound is off; a kind other than 0 or 1 plays nothing.
 */
#include "shell/sound_beep.h"

#include "state/run_state.h"

void SoundBeep(const RunState& state, Sound& sound, int kind)
{
    if (!state.SoundOn)
        return;
    if (kind == 0)
        sound.Tone(state.BeepFreq0, state.BeepDur0);
    else if (kind == 1)
        sound.Tone(state.BeepFreq1, state.BeepDur1);
}
