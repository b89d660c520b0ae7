#include "shell/editor_text.h"

#include <cstddef>

namespace {

constexpr const char* kCrLf = "\r\n";

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

// Every piece before a line end is a line; the piece after the last one is
// a last line unless it holds nothing but blanks.
std::string TextBoxBytes(const std::string& areaText)
{
    std::string bytes;
    std::size_t start = 0;
    for (std::size_t lf = areaText.find('\n'); lf != std::string::npos; lf = areaText.find('\n', start)) {
        bytes.append(areaText, start, lf - start);
        bytes += kCrLf;
        start = lf + 1;
    }
    const std::string last = areaText.substr(start);
    if (!IsBlank(last))
        bytes += last + kCrLf;
    return bytes;
}

std::string PlainBytes(const std::string& areaText)
{
    std::string bytes;
    bytes.reserve(areaText.size() + areaText.size() / 16);
    for (const char c : areaText) {
        if (c == '\n')
            bytes += kCrLf;
        else
            bytes += c;
    }
    return bytes;
}

}  // namespace

EdiArea AreaForSize(std::uintmax_t fileBytes)
{
    return fileBytes > kTextBoxMaxBytes ? EdiArea::PlainText : EdiArea::TextBox;
}

void AreaTextLoader::Reserve(std::uintmax_t fileBytes)
{
    text_.reserve(static_cast<std::size_t>(fileBytes) + 1);
}

// Every CR LF becomes a line feed; a CR before anything else stays.
void AreaTextLoader::Add(std::string_view bytes)
{
    for (const char c : bytes) {
        if (crPending_ && c != '\n')
            Put('\r');
        crPending_ = c == '\r';
        if (!crPending_)
            Put(c);
    }
}

void AreaTextLoader::Put(char c)
{
    text_ += c;
    if (c == '\n') {
        ++line_;
        lineLength_ = 0;
    } else if (++lineLength_ > kEditorMaxLineBytes && longLine_ == 0) {
        longLine_ = line_;
    }
}

// The text box gives every line of the file a line end, the last one too.
std::string AreaTextLoader::Finish()
{
    if (crPending_)
        Put('\r');
    crPending_ = false;
    if (area_ == EdiArea::TextBox && !text_.empty() && text_.back() != '\n')
        text_ += '\n';
    return std::move(text_);
}

std::string LoadAreaText(EdiArea area, std::string_view fileBytes)
{
    AreaTextLoader loader(area);
    loader.Add(fileBytes);
    return loader.Finish();
}

std::string SaveFileBytes(EdiArea area, const std::string& areaText)
{
    return area == EdiArea::TextBox ? TextBoxBytes(areaText) : PlainBytes(areaText);
}
