#pragma once
// The editor's rules for a file's text. The edit area holds the text as the
// user sees it: lines separated by a line feed, in the code page 437 bytes of
// the file. A file of up to 40000 bytes is edited in the text box, whose
// text gets a line end after every line of the file and drops a trailing
// blank line when it is written; a larger file goes to the plain-text area,
// which loads and writes the text as it stands. Files are always written
// with CR LF, whatever line ends they were read with.
#include <cstdint>
#include <string>
#include <string_view>

// The largest file that the text box edits.
constexpr std::uintmax_t kTextBoxMaxBytes = 40000;

enum class EdiArea {
    TextBox,    // files of up to kTextBoxMaxBytes, in the text font
    PlainText,  // larger files, in the "terminal" font, with the "&Modifica" menu
};

EdiArea AreaForSize(std::uintmax_t fileBytes);

// The edit area's text for a file's bytes, made as the bytes are read, so
// that loading holds the text and one piece of the file, never the file
// twice. A line ends at CR LF or at LF alone; a CR on its own stays inside
// its line.
class AreaTextLoader {
public:
    explicit AreaTextLoader(EdiArea area) : area_(area) {}
    // The next piece of the file's bytes.
    void Add(std::string_view bytes);
    // The text, once every piece was added.
    std::string Finish();

private:
    EdiArea area_;
    std::string text_;
    bool crPending_ = false;  // the last piece ended in a CR
};

// The edit area's text for a file's bytes in one piece.
std::string LoadAreaText(EdiArea area, std::string_view fileBytes);

// The file's bytes for the edit area's text.
std::string SaveFileBytes(EdiArea area, const std::string& areaText);
