#include "platform/qt/tone_sound.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

namespace {

// Tones go to the audio output when the system has one and to the bell
// otherwise (on a CI machine, the bell): either way a tone is asked for
// without harm, also while the last one still plays.
TEST(ToneSound, TonesGoToTheAudioOutputWhenThereIsOne)
{
    ToneSound sound;
    EXPECT_EQ(sound.PlaysTones(), !QMediaDevices::defaultAudioOutput().isNull());
    sound.Tone(1000, 1);
    sound.Tone(500, 200);
    sound.Tone(500, 0);
    sound.Beep();
}

}  // namespace
