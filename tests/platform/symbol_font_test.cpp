/*
 * SymbolToUnicode is checked against a table of single-byte codes and the code points they should
 * give, including codes that give U+FFFD.
 */
#include <gtest/gtest.h>

#include "platform/symbol_font.h"

TEST(SymbolFont, GreekLettersAndSignsOnTheirCodes)
{
    const struct {
        unsigned char code;
        char32_t unicode;
    } cases[] = {
        {'a', U'\u03B1'}, {'b', U'\u03B2'}, {'D', U'\u0394'}, {'W', U'\u03A9'}, {'p', U'\u03C0'},
        {'m', U'\u03BC'}, {'s', U'\u03C3'}, {'c', U'\u03C7'}, {'1', U'1'},      {' ', U' '},
        {'-', U'\u2212'}, {0xB1, U'\u00B1'}, {0xB0, U'\u00B0'}, {0xA5, U'\u221E'}, {0xD6, U'\u221A'},
        {0xE5, U'\u2211'}, {0xF2, U'\u222B'}, {0xFE, U'\u23AD'}, {0x7F, U'\uFFFD'}, {0xFF, U'\uFFFD'},
    };
    // The code is streamed as an int, so a failure shows a number rather than a raw byte.
    for (const auto& c : cases)
        EXPECT_EQ(SymbolToUnicode(c.code), c.unicode) << int(c.code);
}
