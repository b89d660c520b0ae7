#include "formula/number_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at;
}

// The length of the longest leading part of text that is a decimal number
// (an optional sign when signed), 0 when there is none.
std::size_t NumberPrefixLength(std::string_view text, bool signed_)
{
    std::size_t at = 0;
    if (signed_ && at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    const std::size_t intStart = at;
    at = SkipDigits(text, at);
    bool digits = at > intStart;
    if (at < text.size() && text[at] == '.') {
        const std::size_t fracStart = at + 1;
        const std::size_t fracEnd = SkipDigits(text, fracStart);
        if (digits || fracEnd > fracStart) {
            digits = true;
            at = fracEnd;
        }
    }
    if (!digits) return 0;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        std::size_t exp = at + 1;
        if (exp < text.size() && (text[exp] == '+' || text[exp] == '-')) ++exp;
        const std::size_t expEnd = SkipDigits(text, exp);
        if (expEnd > exp) at = expEnd;
    }
    return at;
}

// Converts a text that NumberPrefixLength accepted in full. A number too
// small for a double (1e-400) is 0, as written; one too large has no value.
std::optional<double> Convert(std::string_view number)
{
    if (!number.empty() && number[0] == '+') number.remove_prefix(1);
    const char* const first = number.data();
    const char* const last = first + number.size();
    double value = 0.0;
    const auto [end, ec] = std::from_chars(first, last, value);
    if (ec == std::errc::result_out_of_range && end == last) {
        long double wide = 0.0L;
        const bool tiny = std::from_chars(first, last, wide).ec == std::errc() && std::fabs(wide) < 1;
        return tiny ? std::optional<double>(0.0) : std::nullopt;
    }
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<double> LiteralValue(std::string_view text)
{
    if (text.empty() || NumberPrefixLength(text, false) != text.size()) return std::nullopt;
    return Convert(text);
}

double LeadingNumberValue(std::string_view text)
{
    const std::size_t length = NumberPrefixLength(text, true);
    if (length == 0) return 0.0;
    return Convert(text.substr(0, length)).value_or(0.0);
}
