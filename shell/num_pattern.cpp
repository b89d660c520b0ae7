#include "shell/num_pattern.h"

#include "shell/decimal_digits.h"
#include "shell/text_sink.h"

NumPattern ParseNumPattern(std::string_view text)
{
    NumPattern p;
    size_t i = 0;
    for (; i < text.size() && text[i] != '.' && text[i] != 'E'; ++i) {
        ++p.IntPositions;
        if (text[i] == '0')
            ++p.IntZeros;
    }
    if (i < text.size() && text[i] == '.') {
        p.Point = true;
        for (++i; i < text.size() && text[i] != 'E'; ++i)
            ++p.Decimals;
    }
    if (i < text.size() && text[i] == 'E') {
        p.Exponent = true;
        p.ExpDigits = 0;
        for (i += 2; i < text.size() && text[i] == '0'; ++i)
            ++p.ExpDigits;
    }
    return p;
}

namespace {

// Integer digits [0, intLen) of d, padded on the left with the pattern's
// "0" positions; an integer part of zero shows nothing else.
void PutIntegerPart(TextSink& sink, const DecimalDigits& d, int intLen, const NumPattern& p)
{
    sink.Repeat('0', p.IntZeros - intLen);
    for (int i = 0; i < intLen; ++i)
        sink.Put(d.At(i));
}

void PutDecimals(TextSink& sink, const DecimalDigits& d, int first, const NumPattern& p)
{
    if (!p.Point)
        return;
    sink.Put('.');
    for (int i = 0; i < p.Decimals; ++i)
        sink.Put(d.At(first + i));
}

}  // namespace

int WriteNumPattern(double v, const NumPattern& p, char* out, int cap)
{
    TextSink sink{out, cap, 0};
    DecimalDigits d = ShortestDigits(v);
    if (p.Exponent) {
        // The mantissa keeps as many digits before the point as the pattern
        // has positions there (none: between 0.1 and 1). A pattern with no
        // digit at all still shows one, so that the value can be read.
        int before = p.IntPositions;
        if (before + p.Decimals == 0)
            before = 1;
        RoundDigits(d, before + p.Decimals);
        if (d.Negative && !d.IsZero())
            sink.Put('-');
        PutIntegerPart(sink, d, d.IsZero() ? 0 : before, p);
        PutDecimals(sink, d, before, p);
        sink.PutExponent(d.IsZero() ? 0 : d.Exp10 - before, p.ExpDigits);
    } else {
        RoundDigits(d, d.Exp10 + p.Decimals);
        if (d.IsZero())
            d.Exp10 = 0;
        if (d.Negative && !d.IsZero())
            sink.Put('-');
        PutIntegerPart(sink, d, d.Exp10 > 0 ? d.Exp10 : 0, p);
        PutDecimals(sink, d, d.Exp10, p);
    }
    return sink.Len;
}
