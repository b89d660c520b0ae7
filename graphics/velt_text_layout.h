#pragma once
// The typeset notation of figure texts and its layout.
//
// Every character is drawn as itself except:
//   "^"  the next character, or the next group, is a superscript: three
//        quarters of the size, raised by a quarter of the height of "A";
//   "_"  likewise a subscript, its baseline lowered by that much;
//   "{" ... "}"  a group: a mode started just before "{" lasts until "}";
//        the braces are not drawn and groups do not nest;
//   two backslashes  the next character, or the next group, is drawn in
//        the Symbol font (Greek letters and mathematical signs); a single
//        backslash is drawn as a backslash.
// Without a group a mode lasts for exactly one drawn character.
//
// The layout is one pass over a width table: every drawn character gets its
// advance along the writing direction and its script offset across it, so
// that it can be drawn on its own where the measuring put it.
#include <array>
#include <string>
#include <vector>

constexpr int kTextFont = 1;
constexpr int kSymbolFont = 2;
constexpr double kScriptFactor = 0.75;

// Character widths in device twips at the text's full size, by font number
// (kTextFont, kSymbolFont) and unsigned character code.
using LenLettTable = std::array<std::array<int, 256>, 3>;

inline int LetterWidth(const LenLettTable& LenLett, char code, int font)
{
    return LenLett.at(static_cast<std::size_t>(font)).at(static_cast<unsigned char>(code));
}

struct TypesetChar {
    char Code = 0;
    int Font = kTextFont;
    double Factor = 1;   // size factor: 1, or kScriptFactor for a script character
    double Advance = 0;  // twips from the text's start along the writing direction
    double Offset = 0;   // twips across it: negative raises a superscript
};

struct TypesetText {
    std::vector<TypesetChar> Chars;
    double Width = 0;  // twips: the advance after the last character
};

// The layout of text b. halfHeight is half the height of "A" at full size
// and ascent the distance from the top of its cell to its baseline: a
// superscript's cell moves up by half of halfHeight, a subscript's baseline
// down by as much.
TypesetText VeltTypeset(const std::string& b, const LenLettTable& LenLett, double halfHeight, double ascent);
