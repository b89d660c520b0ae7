/*
 * ToneSamples gives 16-bit samples of a sine at the given pitch, length and rate. It makes rate
 * times milliseconds over 1000 samples, starting at 0 with peaks near 16384. For example, 44100 Hz
 * for 100 ms gives 4410 samples and 50 cycles at 500 Hz. A pitch, length or rate that is not
 * positive gives no samples.
 */
#include "platform/tone_samples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Counts the cycles of a sine by its rises through zero.
int Cycles(const std::vector<std::int16_t>& s)
{
    // A first sample of exactly 0 counts as a rise, because a sine starting at zero begins its
    // first cycle there. Later rises need a negative sample before them.
    int rises = s.empty() || s[0] != 0 ? 0 : 1;
    for (std::size_t i = 1; i < s.size(); ++i)
        if (s[i - 1] < 0 && s[i] >= 0)
            ++rises;
    return rises;
}

TEST(ToneSamples, ASineOfTheBeepsPitchAsLongAsTheBeep)
{
    const struct {
        int Hz, Ms, Rate;
        std::size_t Count;
        int Cycles;
    } cases[] = {
        {1000, 1, 48000, 48, 1},     // the start-up beep
        {500, 1, 48000, 48, 1},      // half a cycle of the figure's beep
        {500, 100, 44100, 4410, 50},
        {1000, 250, 8000, 2000, 250},
    };
    // At 500 Hz, 1 ms holds half a cycle, yet Cycles counts 1 because the start at zero counts as
    // a rise.
    for (const auto& c : cases) {
        const auto s = ToneSamples(c.Hz, c.Ms, c.Rate);
        ASSERT_EQ(s.size(), c.Count) << c.Hz << " Hz " << c.Ms << " ms";
        EXPECT_EQ(s[0], 0) << c.Hz;
        EXPECT_EQ(Cycles(s), c.Cycles) << c.Hz << " Hz " << c.Ms << " ms";
        const auto peak = std::max_element(s.begin(), s.end(), [](int a, int b) { return std::abs(a) < std::abs(b); });
        // The largest absolute sample must be within 1% of 16384.
        EXPECT_NEAR(std::abs(*peak), 16384, 16384 * 0.01) << c.Hz;
    }
}

TEST(ToneSamples, NothingToPlayWithoutAPositivePitchLengthAndRate)
{
    EXPECT_TRUE(ToneSamples(0, 1, 48000).empty());
    EXPECT_TRUE(ToneSamples(1000, 0, 48000).empty());
    EXPECT_TRUE(ToneSamples(1000, -5, 48000).empty());
    EXPECT_TRUE(ToneSamples(1000, 1, 0).empty());
}

}  // namespace
