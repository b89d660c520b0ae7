#pragma once
// The samples of one beep for an audio output: a sine of the beep's
// frequency, as long as the beep lasts, in signed 16-bit mono at the
// output's sample rate. The sine starts at zero and runs at half of full
// scale, so a beep starts without a click and is not harsh.
#include <cstdint>
#include <vector>

// Empty when the frequency, the duration or the rate is not positive.
std::vector<std::int16_t> ToneSamples(int frequencyHz, int durationMs, int sampleRate);
