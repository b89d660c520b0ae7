#include "graphics/velt_text_layout.h"

TypesetText VeltTypeset(const std::string& b, const LenLettTable& LenLett, double halfHeight, double ascent)
{
    // A smaller character drawn from the top of its cell sits higher than
    // the text around it by a quarter of its ascent. That helps the
    // superscript, but would leave a subscript lowered by a quarter of the
    // height only at its top and almost on the baseline at its foot, so the
    // subscript is placed by its baseline instead.
    const double superscript = -halfHeight / 2;
    const double subscript = halfHeight / 2 + (1 - kScriptFactor) * ascent;
    TypesetText text;
    bool group = false;
    int font = kTextFont;
    double factor = 1;
    double offset = 0;
    const auto plain = [&] {
        font = kTextFont;
        factor = 1;
        offset = 0;
    };
    for (std::size_t i = 0; i < b.size(); ++i) {
        const char c = b[i];
        if (c == '^' || c == '_') {
            offset = c == '^' ? superscript : subscript;
            factor = kScriptFactor;
        } else if (c == '{') {
            group = true;
        } else if (c == '}') {
            group = false;
            plain();
        } else if (c == '\\' && i + 1 < b.size() && b[i + 1] == '\\') {
            font = kSymbolFont;
            ++i;
        } else {
            text.Chars.push_back({c, font, factor, text.Width, offset});
            text.Width += LetterWidth(LenLett, c, font) * factor;
            if (!group)
                plain();
        }
    }
    return text;
}
