/*
 * Translates between the file's code page 437 bytes and the edit area's Unicode text, and builds
 * the character panel's and the clipboard's insertions. Loading maps each byte through AreaChar
 * and cannot fail. Saving with AreaTextToOem walks the text counting lines and columns and stops
 * at the first character with no code, keeping its place for UnmappableMessage. The panel
 * functions all go through PanelCode, which decides which cells insert anything.
 */
#include "shell/editor_chars.h"

#include <cstdio>

#include "platform/cp437.h"

namespace {

bool IsLineEnd(char32_t c)
{
    // U+2029 and U+2028 count as line ends with the line feed; each is written as one LF.
    return c == U'\n' || c == U'\u2029' || c == U'\u2028';
}

// "U+20AC": how a character that the file cannot show is named.
std::string CodePointName(char32_t c)
{
    char name[16];
    // At least four hex digits: 0xE9 is named U+00E9.
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(c));
    return name;
}

}  // namespace

char32_t AreaChar(unsigned char code)
{
    // Only the CR needs its symbol; every other code goes through Cp437ToUnicode.
    return code == '\r' ? kAreaCarriageReturn : Cp437ToUnicode(code);
}

std::u32string OemToAreaText(const std::string& oem)
{
    std::u32string area;
    area.reserve(oem.size());
    for (const char c : oem)
        area += AreaChar(static_cast<unsigned char>(c));
    return area;
}

AreaToOem AreaTextToOem(const std::u32string& area)
{
    AreaToOem out;
    out.Text.reserve(area.size());
    int line = 1;
    int column = 1;
    for (const char32_t c : area) {
        // A line end restarts the column count at 1 for the next line.
        if (IsLineEnd(c)) {
            out.Text += '\n';
            ++line;
            column = 1;
            continue;
        }
        // The CR symbol turns back into the byte it stands for; any other character needs a code
        // page 437 code.
        const auto code = c == kAreaCarriageReturn ? std::optional<unsigned char>('\r') : UnicodeToCp437(c);
        if (!code) {
            out.Text.clear();
            out.Refused = Unmappable{c, line, column};
            return out;
        }
        out.Text += static_cast<char>(*code);
        ++column;
    }
    return out;
}

std::string UnmappableMessage(const Unmappable& refused)
{
    return "Il Carattere " + CodePointName(refused.Char) + " alla Riga " + std::to_string(refused.Line) +
           ", Colonna " + std::to_string(refused.Column) + " NON puo` essere Scritto nel File!\r" +
           "Il File NON e` stato Salvato: Sostituire il Carattere e Riprovare.";
}

std::optional<unsigned char> PanelCode(int index)
{
    // Cell 127 and any index out of range give no code, so the codes run from 128 to 254.
    if (index < 0 || index >= kPanelCells - 1)
        return std::nullopt;
    return static_cast<unsigned char>(kPanelFirstCode + index);
}

std::string PanelCaption(int index)
{
    const auto code = PanelCode(index);
    if (!code)
        return " ";
    return std::string(" ") + static_cast<char>(*code) + " ";
}

std::optional<AreaInsertion> PanelInsertion(int index, std::size_t selStart)
{
    const auto code = PanelCode(index);
    if (!code)
        return std::nullopt;
    // The code is inserted as the Unicode character the area shows for it, with the caret left
    // before it.
    return AreaInsertion{selStart, std::u32string(1, Cp437ToUnicode(*code)), false};
}

bool CanPaste(const std::u32string& clipboard)
{
    // An empty clipboard, or one holding only blanks, offers no paste.
    return clipboard.find_first_not_of(U' ') != std::u32string::npos;
}

AreaInsertion PasteInsertion(const std::u32string& clipboard, std::size_t selStart)
{
    // The clipboard goes in unchanged; characters that code page 437 cannot hold are found only
    // when saving.
    return AreaInsertion{selStart, clipboard, true};
}
