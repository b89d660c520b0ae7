#pragma once
#include "platform/sound.h"

// Qt Widgets can play no tone of a given pitch and length; every tone
// becomes the system bell.
class BellSound : public Sound {
public:
    void Tone(int frequencyHz, int durationMs) override;
    void Beep() override;
};
