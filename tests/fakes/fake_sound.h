#pragma once
#include <utility>
#include <vector>

#include "platform/sound.h"

// Records every tone as (frequency, duration).
class FakeSound : public Sound {
public:
    void Tone(int frequencyHz, int durationMs) override { Tones.emplace_back(frequencyHz, durationMs); }
    std::vector<std::pair<int, int>> Tones;
};
