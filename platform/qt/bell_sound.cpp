/*
 * Pitch and length are ignored: tones and beeps alike sound the system bell.
 */
#include "platform/qt/bell_sound.h"

#include <QApplication>

void BellSound::Tone(int, int)
{
    QApplication::beep();
}

void BellSound::Beep()
{
    QApplication::beep();
}
