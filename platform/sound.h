#pragma once

// A tone of a given frequency and duration: played where the system can,
// the system bell otherwise; tests count them with a fake.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Tone(int frequencyHz, int durationMs) = 0;
};
