// The crossing of file names between the program's code page 437 text and
// the file system's UTF-8, on any input taken both ways.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/oem_path.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Every code-page name names a file whose name comes back as it was.
    const auto back = OemFromPath(OemPath(bytes));
    if (!back || *back != bytes)
        std::abort();
    // A file-system name taken into code-page text opens that same file.
    const std::filesystem::path path(std::u8string(reinterpret_cast<const char8_t*>(data), size));
    if (const auto oem = OemFromPath(path); oem && OemPath(*oem) != path)
        std::abort();
    return 0;
}
