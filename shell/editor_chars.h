#pragma once
// The characters of the editor. The edit area shows Unicode, the file holds
// code page 437: the text crosses over code for code, and a character that
// the code page cannot hold (a euro sign, typographic quotes, a letter of
// another script, typed or pasted) is refused with its place, never written
// as some other character. The character panel offers the codes 128 to 254,
// which the keyboard does not.
#include <cstddef>
#include <optional>
#include <string>

// The edit area's text for code page 437 bytes; a line feed stays one. A
// carriage return inside a line is shown as the symbol for it (U+240D): the
// edit area would take the character itself for a line break and split the
// line when the file is written.
constexpr char32_t kAreaCarriageReturn = U'\u240D';
std::u32string OemToAreaText(const std::string& oem);
// The edit area's character for one code of the text.
char32_t AreaChar(unsigned char code);

// A character that code page 437 cannot hold, with its place in the text
// (both counted from 1; the column in characters).
struct Unmappable {
    char32_t Char = 0;
    int Line = 0;
    int Column = 0;
};

struct AreaToOem {
    std::string Text;                    // the code page 437 text, when nothing was refused
    std::optional<Unmappable> Refused;   // the first character refused
};

// The code page 437 text for the edit area's text. Qt's paragraph and line
// separators (U+2029, U+2028) are line ends like the line feed; the symbol
// for a carriage return is one.
AreaToOem AreaTextToOem(const std::u32string& area);

// What the editor tells the user about a refused character.
std::string UnmappableMessage(const Unmappable& refused);

// The character panel: 128 cells, cell i for the code 128 + i; the last
// cell shows a blank and inserts nothing.
constexpr int kPanelCells = 128;
constexpr int kPanelFirstCode = 128;

std::optional<unsigned char> PanelCode(int index);
// The cell's caption: the character between two blanks, or one blank.
std::string PanelCaption(int index);

// An insertion into the edit area, at a position of the area's own: Piece
// goes before At without replacing a selection; the caret then stands before
// the piece or after it.
struct AreaInsertion {
    std::size_t At = 0;
    std::u32string Piece;
    bool CaretAfter = false;
};

// A panel cell chosen with the selection starting at selStart: the caret
// stays before the character. Nothing for the blank cell.
std::optional<AreaInsertion> PanelInsertion(int index, std::size_t selStart);

// "&Incolla" is offered when the clipboard holds more than blanks.
bool CanPaste(const std::u32string& clipboard);

// The clipboard's text pasted before the selection; the caret follows it.
AreaInsertion PasteInsertion(const std::u32string& clipboard, std::size_t selStart);
