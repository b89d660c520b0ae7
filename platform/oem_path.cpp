/*
 * Converts code page 437 names to UTF-8 paths byte by byte, and back again. The way back decodes
 * UTF-8 by hand and refuses any name that does not give the same bytes when converted forth again.
 */
#include "platform/oem_path.h"

#include "platform/cp437.h"

std::filesystem::path OemPath(const std::string& oem)
{
    std::u8string utf8;
    utf8.reserve(oem.size());
    for (const char c : oem) {
        const char32_t u = Cp437ToUnicode(static_cast<unsigned char>(c));
        // One byte below 0x80, two below 0x800, otherwise three. For example U+00E9 gives 0xC0|3 =
        // 0xC3, then 0x80|0x29 = 0xA9.
        if (u < 0x80) {
            utf8.push_back(static_cast<char8_t>(u));
        } else if (u < 0x800) {
            utf8.push_back(static_cast<char8_t>(0xC0 | (u >> 6)));
            utf8.push_back(static_cast<char8_t>(0x80 | (u & 0x3F)));
        } else {
            // Code page 437 lies wholly in the basic multilingual plane.
            utf8.push_back(static_cast<char8_t>(0xE0 | (u >> 12)));
            utf8.push_back(static_cast<char8_t>(0x80 | ((u >> 6) & 0x3F)));
            utf8.push_back(static_cast<char8_t>(0x80 | (u & 0x3F)));
        }
    }
    return std::filesystem::path(utf8);
}

namespace {

// Decodes one UTF-8 sequence at text[i], advancing i; nothing when malformed.
std::optional<char32_t> NextCodePoint(const std::u8string& text, std::size_t& i)
{
    // The caller keeps i inside the text. A lead byte that is a continuation byte, or 0xF8 or
    // above, matches no branch and is refused.
    const auto lead = static_cast<unsigned char>(text[i++]);
    int extra = 0;
    char32_t u = 0;
    if (lead < 0x80)
        return lead;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        u = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        u = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        u = lead & 0x07;
    } else {
        return std::nullopt;
    }
    for (; extra > 0; --extra) {
        // A sequence cut short by the end of the text, or by a byte that is not a continuation
        // byte, is refused.
        if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            return std::nullopt;
        u = (u << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
    }
    return u;
}

}  // namespace

std::optional<std::string> OemFromPath(const std::filesystem::path& path)
{
    const std::u8string utf8 = path.u8string();
    std::string oem;
    oem.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto u = NextCodePoint(utf8, i);
        if (!u)
            return std::nullopt;
        // Every decoded character must have a code page byte, so each character becomes exactly
        // one byte.
        const auto code = UnicodeToCp437(*u);
        if (!code)
            return std::nullopt;
        oem.push_back(static_cast<char>(*code));
    }
    // An over-long or otherwise irregular sequence decodes to a character
    // whose own encoding is other bytes: that text would open another file.
    if (OemPath(oem).u8string() != utf8)
        return std::nullopt;
    return oem;
}
