/*
 * Tests SoundBeep with a Sound that records each tone: kind 0 plays the state's BeepFreq0 and
 * BeepDur0, kind 1 a tone of 500 for 1, other kinds nothing, and SoundOn false silences every
 * kind.
 */
#include "shell/sound_beep.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "state/run_state.h"

namespace {

class CountingSound : public Sound {
public:
    std::vector<std::pair<int, int>> Tones;  // frequency, duration
    void Tone(int frequencyHz, int durationMs) override { Tones.emplace_back(frequencyHz, durationMs); }
    // Plain beeps are not recorded, so only Tone calls are checked.
    void Beep() override {}
};

TEST(SoundBeep, KindChoosesTheTone)
{
    RunState state;
    state.BeepFreq0 = 1200;
    state.BeepDur0 = 3;
    CountingSound sound;
    SoundBeep(state, sound, 0);
    SoundBeep(state, sound, 1);
    SoundBeep(state, sound, 2);
    SoundBeep(state, sound, -1);
    const std::vector<std::pair<int, int>> expected = {{1200, 3}, {500, 1}};
    EXPECT_EQ(sound.Tones, expected);
}

TEST(SoundBeep, SilentWhenTheSoundIsOff)
{
    RunState state;
    state.SoundOn = false;
    CountingSound sound;
    SoundBeep(state, sound, 0);
    SoundBeep(state, sound, 1);
    EXPECT_TRUE(sound.Tones.empty());
}

}  // namespace
