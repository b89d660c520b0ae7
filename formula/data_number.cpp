#include "formula/data_number.h"

#include <charconv>
#include <algorithm>
#include <cmath>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Whether text follows the number syntax of the data files.
bool HasNumberSyntax(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i]))
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != 'E' && text[i] != 'e')
        return false;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i)
        if (!IsDigit(text[i]))
            return false;
    return true;
}

// The power of ten of the first significant digit of a number that has the
// syntax above (0 for zero), telling an underflow from an overflow.
long DecimalOrder(std::string_view text)
{
    std::size_t ePos = 0;
    while (ePos < text.size() && text[ePos] != 'E' && text[ePos] != 'e')
        ++ePos;
    if (ePos == text.size())
        ePos = std::string_view::npos;
    const std::string_view mant = text.substr(0, ePos);
    long exponent = 0;
    if (ePos != std::string_view::npos) {
        std::string_view e = text.substr(ePos + 1);
        const bool neg = e.front() == '-';
        if (e.front() == '+' || e.front() == '-')
            e.remove_prefix(1);
        for (char c : e)
            exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
        if (neg)
            exponent = -exponent;
    }
    long intDigits = 0;  // significant digits before the point
    long zerosAfterPoint = 0;
    bool point = false, seen = false;
    for (char c : mant) {
        if (c == '.') {
            point = true;
        } else if (IsDigit(c)) {
            if (c != '0')
                seen = true;
            if (!point && seen)
                ++intDigits;
            else if (point && !seen)
                ++zerosAfterPoint;
            if (point && seen)
                break;
        }
    }
    if (!seen)
        return 0;
    return exponent + (intDigits > 0 ? intDigits - 1 : -(zerosAfterPoint + 1));
}

}  // namespace

std::optional<double> ParseDatNumber(std::string_view text)
{
    if (!HasNumberSyntax(text))
        return std::nullopt;
    // from_chars takes no leading plus sign.
    const std::string_view body = text.front() == '+' ? text.substr(1) : text;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range)
        return DecimalOrder(body) < 0 ? std::optional<double>(body.front() == '-' ? -0.0 : 0.0) : std::nullopt;
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool IsDatNumber(std::string_view text)
{
    if (!HasNumberSyntax(text))
        return false;
    // Far from the largest double the answer needs no conversion; near it
    // only the conversion knows. A short number with an exponent of at most
    // two digits is far from it.
    std::size_t expDigits = 0;
    while (expDigits < text.size() && IsDigit(text[text.size() - 1 - expDigits]))
        ++expDigits;
    std::size_t before = text.size() - expDigits;
    if (before > 0 && (text[before - 1] == '+' || text[before - 1] == '-'))
        --before;
    const bool exponent = before > 0 && (text[before - 1] == 'E' || text[before - 1] == 'e');
    if (text.size() < 100 && (!exponent || expDigits <= 2))
        return true;
    const std::string_view body = text.front() == '+' || text.front() == '-' ? text.substr(1) : text;
    return DecimalOrder(body) < 300 || ParseDatNumber(text).has_value();
}

double RoundHalfEven(double v)
{
    // The default rounding mode of the floating-point environment rounds
    // halves to even.
    return std::nearbyint(v);
}
