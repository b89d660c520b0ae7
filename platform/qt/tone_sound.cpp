/*
 * Plays tones through the default audio output when it takes mono 16-bit samples at its preferred
 * rate; otherwise sink_ stays empty and every tone falls back to the system bell. Each tone
 * replaces the byte array that the sink reads through buffer_.
 */
#include "platform/qt/tone_sound.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include "platform/tone_samples.h"

ToneSound::ToneSound()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull())
        return;
    QAudioFormat format;
    // Only the rate is taken from the device; the channel count and sample format are fixed to the
    // one-channel int16 samples that ToneSamples returns.
    format.setSampleRate(device.preferredFormat().sampleRate());
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format))
        return;
    sampleRate_ = format.sampleRate();
    sink_ = std::make_unique<QAudioSink>(device, format);
}

ToneSound::~ToneSound() = default;

// A tone asked for while the last one still plays cuts it short.
void ToneSound::Tone(int frequencyHz, int durationMs)
{
    if (!sink_) {
        QApplication::beep();
        return;
    }
    const std::vector<std::int16_t> samples = ToneSamples(frequencyHz, durationMs, sampleRate_);
    // A tone that yields no samples plays nothing at all, not even the bell.
    if (samples.empty())
        return;
    // The sink is stopped and the buffer closed before samples_ is replaced, since the sink reads
    // that array through buffer_.
    sink_->stop();
    buffer_.close();
    samples_ = QByteArray(reinterpret_cast<const char*>(samples.data()),
                          static_cast<qsizetype>(samples.size() * sizeof(std::int16_t)));
    buffer_.setBuffer(&samples_);
    buffer_.open(QIODevice::ReadOnly);
    sink_->start(&buffer_);
    if (sink_->error() != QAudio::NoError)
        QApplication::beep();
}

void ToneSound::Beep()
{
    QApplication::beep();
}
