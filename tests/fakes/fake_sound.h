#pragma once
#include <utility>
#include <vector>

#include "platform/sound.h"

// Records every tone as (frequency, duration) and counts the system beeps.
class FakeSound : public Sound {
public:
    void Tone(int frequencyHz, int durationMs) override { Tones.emplace_back(frequencyHz, durationMs); }
    void Beep() override { ++Beeps; }
    std::vector<std::pair<int, int>> Tones;
    int Beeps = 0;
};
