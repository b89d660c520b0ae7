#include "shell/editor_text.h"

#include <cstddef>

#include "platform/file_lines.h"

namespace {

constexpr const char* kCrLf = "\r\n";

bool IsBlank(const std::string& line)
{
    return line.find_first_not_of(' ') == std::string::npos;
}

std::string TextBoxText(const std::string& fileBytes)
{
    const auto lines = SplitFileLines(fileBytes);
    std::string text;
    for (std::size_t i = 1; i < lines.size(); ++i)
        text += lines[i] + '\n';
    return text;
}

std::string PlainText(const std::string& fileBytes)
{
    std::string text;
    text.reserve(fileBytes.size());
    for (std::size_t i = 0; i < fileBytes.size(); ++i) {
        const bool crBeforeLf = fileBytes[i] == '\r' && i + 1 < fileBytes.size() && fileBytes[i + 1] == '\n';
        if (!crBeforeLf)
            text += fileBytes[i];
    }
    return text;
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

std::string LoadAreaText(EdiArea area, const std::string& fileBytes)
{
    return area == EdiArea::TextBox ? TextBoxText(fileBytes) : PlainText(fileBytes);
}

std::string SaveFileBytes(EdiArea area, const std::string& areaText)
{
    return area == EdiArea::TextBox ? TextBoxBytes(areaText) : PlainBytes(areaText);
}
