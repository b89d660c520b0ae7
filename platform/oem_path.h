#pragma once
// File names are held as code page 437 text like every other text of the
// program; the file system names them in UTF-8. This is the crossing, so a
// name such as "perché.dat" opens the file the user chose.
#include <filesystem>
#include <optional>
#include <string>

std::filesystem::path OemPath(const std::string& oem);

// The name back in code page 437; nothing when the file system's name holds a
// character the code page lacks (or is no valid UTF-8), since such a name
// could not be opened again from its code-page text.
std::optional<std::string> OemFromPath(const std::filesystem::path& path);
