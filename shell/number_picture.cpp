#include "shell/number_picture.h"

#include <cmath>
#include <cstring>

#include "shell/decimal_digits.h"
#include "shell/num_pattern.h"
#include "shell/text_sink.h"

namespace {

// The pattern that a picture core stands for: the point's position, the
// core's width and a final "^^^^" are all that count. The first of the digit
// positions before the point is left out of the pattern.
NumPattern PicturePattern(std::string_view core)
{
    NumPattern p;
    const int w = static_cast<int>(core.size());
    p.Exponent = core.ends_with("^^^^");
    const int expWidth = p.Exponent ? 4 : 0;
    const auto point = core.find('.');
    if (point != std::string_view::npos) {
        p.Point = true;
        p.IntPositions = static_cast<int>(point) - 1;
        p.Decimals = w - static_cast<int>(point) - 1 - expWidth;
    } else {
        p.IntPositions = w - expWidth - 1;
    }
    if (p.IntPositions < 0)
        p.IntPositions = 0;
    return p;
}

constexpr std::string_view kShortPicture = "#.######^^^^";

// Plain form: exponent form when the decimal exponent (as in d.ddE+XX) is
// below -4 or 15 and more, so 0.0001 is [.0001], 1E-05 and 1E+15 are
// written with an exponent; the mantissa has no trailing zeros.
int WritePlain(double v, char* out, int cap)
{
    TextSink sink{out, cap, 0};
    DecimalDigits d = ShortestDigits(v);
    if (d.IsZero()) {
        sink.Put('0');
        return sink.Len;
    }
    RoundDigits(d, 15);
    if (d.Negative)
        sink.Put('-');
    const int sciExp = d.Exp10 - 1;
    if (sciExp < -4 || sciExp >= 15) {
        sink.Put(d.Digit[0]);
        if (d.N > 1)
            sink.Put('.');
        for (int i = 1; i < d.N; ++i)
            sink.Put(d.Digit[i]);
        sink.PutExponent(sciExp, 2);
        return sink.Len;
    }
    for (int i = 0; i < d.Exp10; ++i)
        sink.Put(d.At(i));
    const int firstDecimal = d.Exp10 > 0 ? d.Exp10 : 0;
    if (d.N > d.Exp10) {
        sink.Put('.');
        sink.Repeat('0', -d.Exp10);
        for (int i = firstDecimal; i < d.N; ++i)
            sink.Put(d.Digit[i]);
    }
    return sink.Len;
}

}  // namespace

std::string FmtNumField(double v, std::string_view pic)
{
    const auto first = pic.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string(pic);
    const auto last = pic.find_last_not_of(' ');
    const std::string_view core = pic.substr(first, last - first + 1);
    const int w = static_cast<int>(core.size());

    std::string result(pic.size(), ' ');
    char* field = result.data() + first;
    const auto overflow = [&] {
        std::memset(field, '*', static_cast<size_t>(w));
        return result;
    };
    if (!std::isfinite(v))
        return overflow();

    int len = WriteNumPattern(v, PicturePattern(core), field, w);
    if (len > w)
        return overflow();
    // A bare point gets a zero in front: [0.1235E+03], but [-.1235E+03].
    const bool leadingZero = len > 0 && field[0] == '.';
    if (leadingZero && len == w)
        return overflow();
    std::memmove(field + (w - len), field, static_cast<size_t>(len));
    std::memset(field, ' ', static_cast<size_t>(w - len));
    if (leadingZero)
        field[w - len - 1] = '0';
    return result;
}

std::string FmtNumShort(double v)
{
    std::string shortForm = FmtNumField(v, kShortPicture);
    if (!std::isfinite(v))
        return shortForm;
    char plain[32];
    const int len = WritePlain(v, plain, sizeof plain);
    if (len < static_cast<int>(shortForm.size()))
        return std::string(plain, static_cast<size_t>(len));
    return shortForm;
}

// A value that is no number (the remains of a failed computation) gives
// asterisks as wide as the pattern, so report columns stay aligned.
std::string FmtSigned(double v, std::string_view fmt)
{
    if (!std::isfinite(v)) {
        std::string stars(fmt.size() + 1, '*');
        stars[0] = ' ';
        return stars;
    }
    const NumPattern pattern = ParseNumPattern(fmt);
    const int len = WriteNumPattern(v, pattern, nullptr, 0);
    std::string s(static_cast<size_t>(len) + 1, ' ');
    WriteNumPattern(v, pattern, s.data() + 1, len);
    if (s[1] == '-')
        s.erase(0, 1);
    return s;
}
