#pragma once
#include <cstdint>

// Rounds to the nearest 32-bit integer, halves to even. A value beyond the
// range gives the nearest end of the range, and a NaN (which has no
// position) gives 0, so no pixel ever comes from a non-finite number.
std::int32_t RoundPixel(double value);
