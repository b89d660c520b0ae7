#pragma once
// The editor's rules for a file's text. The edit area holds the text as the
// user sees it: lines separated by a line feed, in the code page 437 bytes of
// the file. A file of up to 40000 bytes is edited in the text box, whose
// text gets a line end after every line of the file and drops a trailing
// blank line when it is written; a larger file goes to the plain-text area,
// which loads and writes the text as it stands. Files are always written
// with CR LF, whatever line ends they were read with.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/file_lines.h"

// The largest file that the text box edits.
constexpr std::uintmax_t kTextBoxMaxBytes = 40000;
// The largest file that the editor opens at all: the edit area holds the
// whole text, so its memory and the time to show it follow the file's size.
constexpr std::uintmax_t kEditorMaxBytes = 16 * 1024 * 1024;
// The longest line that the editor opens. The edit area lays out a line as
// a whole whenever it comes into view, in a time that grows faster than its
// length; no reader of the program takes a longer line either.
constexpr std::size_t kEditorMaxLineBytes = kMaxLineBytes;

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
    // Room for the text of a file of fileBytes, so that the text is not
    // moved while it grows.
    void Reserve(std::uintmax_t fileBytes);
    // The next piece of the file's bytes.
    void Add(std::string_view bytes);
    // The number (from 1) of the first line longer than kEditorMaxLineBytes
    // seen so far; 0 while there is none.
    int LongLine() const { return longLine_; }
    // The text, once every piece was added.
    std::string Finish();

private:
    void Put(char c);

    EdiArea area_;
    std::string text_;
    bool crPending_ = false;  // the last piece ended in a CR
    int line_ = 1;
    std::size_t lineLength_ = 0;
    int longLine_ = 0;
};

// The edit area's text for a file's bytes in one piece.
std::string LoadAreaText(EdiArea area, std::string_view fileBytes);

// The file's bytes for the edit area's text.
std::string SaveFileBytes(EdiArea area, const std::string& areaText);
