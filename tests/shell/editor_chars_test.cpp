/*
 * These tests pin the conversion between the file's one-byte code page and the editor area's
 * UTF-32 text. They cover a round trip of all 256 codes, Qt's separators read as line ends, and
 * the refusal of a character the code page cannot hold, reported with its 1-based line and column
 * and a message. They also cover the panel of codes 128 to 254 and where an inserted piece leaves
 * the caret.
 */
#include "shell/editor_chars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EditorChars, EveryCodeOfTheCodePageComesBackUnchanged)
{
    std::string all;
    // Each byte from 0 to 255 appears exactly once, so a converted size of 256 shows that every
    // byte became exactly one area character.
    for (int code = 0; code < 256; ++code)
        all += static_cast<char>(code);
    const std::u32string area = OemToAreaText(all);
    ASSERT_EQ(area.size(), 256u);
    EXPECT_EQ(area[13], kAreaCarriageReturn) << "a carriage return is no line break in the edit area";
    const AreaToOem back = AreaTextToOem(area);
    // An empty Refused means that every area character found a code.
    EXPECT_FALSE(back.Refused);
    EXPECT_EQ(back.Text, all);
}

TEST(EditorChars, QtLineSeparatorsAreLineEnds)
{
    EXPECT_EQ(AreaTextToOem(U"a\u2029b\u2028c\nd").Text, "a\nb\nc\nd");
}

struct RefusalCase {
    const char* Name;
    std::u32string Area;
    char32_t Char;
    int Line;
    int Column;
};

TEST(EditorChars, ACharacterTheFileCannotHoldIsRefusedWithItsPlace)
{
    const RefusalCase cases[] = {
        {"euro sign", U"1 2 \u20AC", U'\u20AC', 1, 5},
        {"typographic quote on line 3", U"x\ny\n\u201Cz", U'\u201C', 3, 1},
        {"Cyrillic letter after Qt's paragraph separator", U"ab\u2029c\u0416", U'\u0416', 2, 2},
        {"a character outside the basic plane", U"\U0001F600", U'\U0001F600', 1, 1},
    };
    for (const auto& c : cases) {
        const AreaToOem out = AreaTextToOem(c.Area);
        ASSERT_TRUE(out.Refused) << c.Name;
        EXPECT_EQ(out.Refused->Char, c.Char) << c.Name;
        EXPECT_EQ(out.Refused->Line, c.Line) << c.Name;
        EXPECT_EQ(out.Refused->Column, c.Column) << c.Name;
        // A refusal yields no partial text, so a caller cannot write half a file.
        EXPECT_TRUE(out.Text.empty()) << c.Name;
    }
}

TEST(EditorChars, TheRefusalNamesCharacterAndPlace)
{
    // The refusal is given as character, line and column, and the message writes the code point in
    // U+ hex form.
    const std::string msg = UnmappableMessage({U'\u20AC', 3, 12});
    EXPECT_NE(msg.find("U+20AC"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Riga 3"), std::string::npos) << msg;
    EXPECT_NE(msg.find("Colonna 12"), std::string::npos) << msg;
}

TEST(EditorChars, PanelCellsCarryTheCodesFrom128To254)
{
    // Cell i shows code 128 + i between two blanks. Cell 127 would be code 255, so its caption is
    // a single blank and PanelCode gives nothing; only cells 0 to 126 are valid.
    EXPECT_EQ(PanelCaption(0), " \x80 ");
    EXPECT_EQ(PanelCaption(96), " \xE0 ");
    EXPECT_EQ(PanelCaption(126), " \xFE ");
    EXPECT_EQ(PanelCaption(127), " ");
    EXPECT_EQ(PanelCode(126), 254);
    EXPECT_FALSE(PanelCode(127));
    EXPECT_FALSE(PanelCode(-1));
    EXPECT_FALSE(PanelCode(128));
}

TEST(EditorChars, APanelCharacterGoesBeforeTheCaretWhichStays)
{
    // PanelInsertion takes the cell and the caret position, and puts the piece at the caret
    // without moving the caret past it.
    const auto first = PanelInsertion(0, 5);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->At, 5u);
    EXPECT_EQ(first->Piece, U"\u00C7");
    EXPECT_FALSE(first->CaretAfter);
    // 0xE0 - 128 = 96 is the cell of code 0xE0, which the area holds as U+03B1.
    const auto alpha = PanelInsertion(0xE0 - 128, 0);
    ASSERT_TRUE(alpha);
    EXPECT_EQ(alpha->Piece, U"\u03B1");
    EXPECT_FALSE(PanelInsertion(127, 5));
}

TEST(EditorChars, PastingNeedsMoreThanBlanksAndLeavesTheCaretAfterThePiece)
{
    // Blanks-only text cannot be pasted, but a line end is not a blank.
    EXPECT_FALSE(CanPaste(U""));
    EXPECT_FALSE(CanPaste(U"   "));
    EXPECT_TRUE(CanPaste(U" x "));
    EXPECT_TRUE(CanPaste(U"\n"));
    const AreaInsertion paste = PasteInsertion(U"ab", 3);
    EXPECT_EQ(paste.At, 3u);
    EXPECT_EQ(paste.Piece, U"ab");
    EXPECT_TRUE(paste.CaretAfter);
}

}  // namespace
