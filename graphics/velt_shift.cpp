/*
 * Rotates a 16-bit value left by ish bits, wrapping modulo 16, so a negative ish rotates right.
 */
#include "graphics/velt_cls.h"

void VeltCls::Shift(std::int16_t& inn, int ish)
{
    const int count = ((ish % 16) + 16) % 16;
    const auto bits = static_cast<std::uint16_t>(inn);
    const auto rotated = static_cast<std::uint16_t>((bits << count) | (bits >> ((16 - count) % 16)));
    inn = static_cast<std::int16_t>(rotated);
}
