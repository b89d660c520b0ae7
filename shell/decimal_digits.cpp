/*
 * ShortestDigits takes the shortest round-trip scientific form from to_chars and reduces it to a
 * digit string with an exponent. RoundDigits then cuts that string and carries through trailing
 * nines.
 */
#include "shell/decimal_digits.h"

#include <charconv>
#include <cmath>

DecimalDigits ShortestDigits(double v)
{
    DecimalDigits d;
    d.Negative = std::signbit(v);
    if (v == 0.0)
        return d;
    // Scientific form "d.ddde+XX" without a sign: at most 17 digits, a point,
    // "e", a sign and three exponent digits.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p) {
        if (*p != '.')
            d.Digit[d.N++] = *p;
    }
    int exp = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), res.ptr, exp);
    // to_chars writes d.ddd × 10^exp, while Exp10 means 0.ddd. For example, 1.005 gives
    // "1.005e+00", which becomes digits 1005 with Exp10 = 1.
    d.Exp10 = exp + 1;
    while (d.N > 0 && d.Digit[d.N - 1] == '0')
        --d.N;
    return d;
}

void RoundDigits(DecimalDigits& d, int keep)
{
    if (keep >= d.N)
        return;
    if (keep < 0) {
        d.N = 0;
        return;
    }
    const bool up = d.Digit[keep] >= '5';
    d.N = keep;
    if (up) {
        // Nines that round up become zeros and are dropped. For example, 0.1999 kept to three
        // digits gives 0.2.
        while (d.N > 0 && d.Digit[d.N - 1] == '9')
            --d.N;
        // Every kept digit was a nine, so the value becomes 0.1 × 10^(Exp10+1).
        if (d.N == 0) {
            d.Digit[0] = '1';
            d.N = 1;
            ++d.Exp10;
            return;
        }
        ++d.Digit[d.N - 1];
    }
    while (d.N > 0 && d.Digit[d.N - 1] == '0')
        --d.N;
}
