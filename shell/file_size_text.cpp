/*
 * Writes a byte count in the largest unit, up to GB, that the count reaches.
 */
#include "shell/file_size_text.h"

#include <array>

std::string FileSizeText(std::uint64_t bytes)
{
    constexpr std::uint64_t kKilo = 1024;
    if (bytes < kKilo)
        return std::to_string(bytes) + " byte";
    static constexpr std::array<const char*, 3> kUnits = {" KB", " MB", " GB"};
    std::uint64_t unit = kKilo;
    std::size_t u = 0;
    // Example: 1536 bytes keeps unit 1024, so tenths = (15360 + 512) / 1024 = 15, shown "1.5 KB".
    while (u + 1 < kUnits.size() && bytes >= unit * kKilo)
        unit *= kKilo, ++u;
    // Tenths of the unit, rounded half up.
    const std::uint64_t tenths = (bytes * 10 + unit / 2) / unit;
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + kUnits[u];
}
