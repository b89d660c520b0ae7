#pragma once
// The program's sound on Qt. A tone of a given pitch and length is played
// as generated samples (platform/tone_samples.h) through the system's
// default audio output; where there is none, as on a virtual X server or a
// CI machine, or where it refuses the samples, the tone becomes the system
// bell. The system's own beep is always the bell.
#include <QBuffer>
#include <QByteArray>
#include <memory>

#include "platform/sound.h"

class QAudioSink;

class ToneSound : public Sound {
public:
    ToneSound();
    ~ToneSound() override;

    void Tone(int frequencyHz, int durationMs) override;
    void Beep() override;

    // Whether tones go to an audio output rather than to the bell.
    bool PlaysTones() const { return sink_ != nullptr; }

private:
    std::unique_ptr<QAudioSink> sink_;
    int sampleRate_ = 0;
    QByteArray samples_;
    QBuffer buffer_;
};
