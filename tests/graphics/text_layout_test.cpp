/*
 * Checks VeltTypeset, which turns a marked-up string into placed characters. Each case gives, for
 * every drawn character, its code, font (1 plain, 2 after a double backslash), size factor, start
 * along the line and vertical offset, then the total width. Characters that only pick a font, a
 * script or a group are not drawn.
 */
#include <gtest/gtest.h>

#include "graphics/velt_text_layout.h"

namespace {

// Every character of the text font 100 twips wide, of the Symbol font 160,
// but for one code above 127; half the height of "A" 40 twips, its ascent 80:
// a superscript's cell moves up by 20, a subscript's by 20 + 80 / 4.
LenLettTable Widths()
{
    LenLettTable table{};
    table[kTextFont].fill(100);
    table[kSymbolFont].fill(160);
    table[kTextFont][0xE9] = 77;
    return table;
}

// Advance is where a character starts: the sum of the earlier widths times their factors. In "x^2"
// the '2' starts at 100 and adds 0.75 * 100, so the width is 175.
struct Placed {
    char code;
    int font;
    double factor;
    double advance;
    double offset;
};

TEST(VeltTypeset, ScriptsGroupsAndSymbolLetters)
{
    // A group ends at the first '}', so in "_{a{b}c" the 'c' is back at full size, and a single
    // backslash is drawn as itself.
    const struct {
        std::string text;
        std::vector<Placed> chars;
        double width;
    } cases[] = {
        {"x^2", {{'x', 1, 1, 0, 0}, {'2', 1, 0.75, 100, -20}}, 175},
        {"x^23", {{'x', 1, 1, 0, 0}, {'2', 1, 0.75, 100, -20}, {'3', 1, 1, 175, 0}}, 275},
        {"10^{-2}", {{'1', 1, 1, 0, 0}, {'0', 1, 1, 100, 0}, {'-', 1, 0.75, 200, -20}, {'2', 1, 0.75, 275, -20}},
         350},
        {"R_{ext}", {{'R', 1, 1, 0, 0}, {'e', 1, 0.75, 100, 40}, {'x', 1, 0.75, 175, 40}, {'t', 1, 0.75, 250, 40}},
         325},
        {"\\\\a", {{'a', 2, 1, 0, 0}}, 160},
        {"a\\b", {{'a', 1, 1, 0, 0}, {'\\', 1, 1, 100, 0}, {'b', 1, 1, 200, 0}}, 300},
        {"{x}", {{'x', 1, 1, 0, 0}}, 100},
        {"", {}, 0},
        {"^\\\\a+", {{'a', 2, 0.75, 0, -20}, {'+', 1, 1, 120, 0}}, 220},
        {"\\\\{ab}c", {{'a', 2, 1, 0, 0}, {'b', 2, 1, 160, 0}, {'c', 1, 1, 320, 0}}, 420},
        {"x^", {{'x', 1, 1, 0, 0}}, 100},
        {"a\\", {{'a', 1, 1, 0, 0}, {'\\', 1, 1, 100, 0}}, 200},
        {"}x_{a{b}c", {{'x', 1, 1, 0, 0}, {'a', 1, 0.75, 100, 40}, {'b', 1, 0.75, 175, 40}, {'c', 1, 1, 250, 0}},
         350},
        {"\xE9t\xE9", {{'\xE9', 1, 1, 0, 0}, {'t', 1, 1, 77, 0}, {'\xE9', 1, 1, 177, 0}}, 254},
    };
    const LenLettTable widths = Widths();
    for (const auto& c : cases) {
        const TypesetText text = VeltTypeset(c.text, widths, 40, 80);
        EXPECT_DOUBLE_EQ(text.Width, c.width) << c.text;
        // This is an ASSERT rather than an EXPECT because the loop below indexes Chars by the
        // expected count.
        ASSERT_EQ(text.Chars.size(), c.chars.size()) << c.text;
        for (std::size_t i = 0; i < c.chars.size(); ++i) {
            const TypesetChar& got = text.Chars[i];
            const Placed& want = c.chars[i];
            EXPECT_EQ(got.Code, want.code) << c.text << " #" << i;
            EXPECT_EQ(got.Font, want.font) << c.text << " #" << i;
            EXPECT_DOUBLE_EQ(got.Factor, want.factor) << c.text << " #" << i;
            EXPECT_DOUBLE_EQ(got.Advance, want.advance) << c.text << " #" << i;
            EXPECT_DOUBLE_EQ(got.Offset, want.offset) << c.text << " #" << i;
        }
    }
}

}  // namespace
