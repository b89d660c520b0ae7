#pragma once

// A tone of a given frequency and duration: played where the system can,
// the system bell otherwise; and the system's own beep, which sounds
// whether or not the program's tones are switched on. Tests count them with
// a fake.
class Sound {
public:
    virtual ~Sound() = default;
    virtual void Tone(int frequencyHz, int durationMs) = 0;
    virtual void Beep() = 0;
};
