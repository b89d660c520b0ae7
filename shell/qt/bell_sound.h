#pragma once
// A stand-in for the program's tone: the system bell, whatever the tone.
#include <QApplication>

#include "platform/sound.h"

class BellSound : public Sound {
public:
    void Tone(int, int) override { QApplication::beep(); }
};
