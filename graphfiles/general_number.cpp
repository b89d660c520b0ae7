/*
 * Formats a number with to_chars in general form at 7 or 15 significant digits, upper-cases the
 * exponent letter and turns negative zero into "0".
 */
#include "graphfiles/general_number.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace {

template <typename T>
std::string General(T v, int digits)
{
    std::array<char, 64> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general, digits);
    std::string text(buf.data(), result.ptr);
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string GeneralNumber(float v) { return General(v, 7); }
std::string GeneralNumber(double v) { return General(v, 15); }
