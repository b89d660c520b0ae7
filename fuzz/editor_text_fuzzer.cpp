// The editor's conversions of a file's bytes on any input: the loading into
// either edit area (whole and in two pieces, as a file is read), the
// crossing into the edit area's Unicode and back, and the saving.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/editor_chars.h"
#include "shell/editor_text.h"

namespace {

void Check(EdiArea area, std::string_view bytes)
{
    const std::string text = LoadAreaText(area, bytes);
    // Where the file is cut into pieces does not change the text.
    AreaTextLoader pieces(area);
    const std::size_t cut = bytes.empty() ? 0 : static_cast<unsigned char>(bytes[0]) % (bytes.size() + 1);
    pieces.Add(bytes.substr(0, cut));
    pieces.Add(bytes.substr(cut));
    if (pieces.Finish() != text)
        std::abort();
    // Every code of the code page crosses into the edit area and back; a
    // carriage return inside a line comes back as a line end.
    const AreaToOem back = AreaTextToOem(OemToAreaText(text));
    if (back.Refused)
        std::abort();
    if (text.find('\r') == std::string::npos && back.Text != text)
        std::abort();
    // Saving and loading again gives the text that was saved.
    if (LoadAreaText(area, SaveFileBytes(area, text)) != text)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(EdiArea::TextBox, bytes);
    Check(EdiArea::PlainText, bytes);
    return 0;
}
