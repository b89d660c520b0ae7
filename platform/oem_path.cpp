#include "platform/oem_path.h"

#include "platform/cp437.h"

std::filesystem::path OemPath(const std::string& oem)
{
    std::u8string utf8;
    utf8.reserve(oem.size());
    for (const char c : oem) {
        const char32_t u = Cp437ToUnicode(static_cast<unsigned char>(c));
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
