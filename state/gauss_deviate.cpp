/*
 * Seeds the uniform generator, either from a given 64-bit seed split into its low and high 32-bit
 * words, or from the system clock counted in nanoseconds.
 */
#include "state/gauss_deviate.h"

#include <chrono>

void UniformSource::Reseed(std::uint64_t seed)
{
    std::seed_seq seq{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    gen_.seed(seq);
}

void UniformSource::ReseedFromClock()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    Reseed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}
