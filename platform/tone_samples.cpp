/*
 * Builds a sine tone sample by sample, advancing the phase by a fixed step of 2π·f/rate for each
 * sample.
 */
#include "platform/tone_samples.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kAmplitude = 16384;

}  // namespace

std::vector<std::int16_t> ToneSamples(int frequencyHz, int durationMs, int sampleRate)
{
    if (frequencyHz <= 0 || durationMs <= 0 || sampleRate <= 0)
        return {};
    // The count is rounded. For example, 100 ms at 44100 Hz gives llround(4410.0) = 4410 samples,
    // and 1 ms at 8000 Hz gives 8.
    const auto count = static_cast<std::size_t>(std::llround(static_cast<double>(sampleRate) * durationMs / 1000));
    std::vector<std::int16_t> samples(count);
    const double step = 2 * std::numbers::pi * frequencyHz / sampleRate;
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(std::lround(kAmplitude * std::sin(step * static_cast<double>(i))));
    return samples;
}
