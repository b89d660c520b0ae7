#pragma once
// File names are held as code page 437 text like every other text of the
// program; the file system names them in UTF-8. This is the crossing, so a
// name such as "perché.dat" opens the file the user chose.
#include <filesystem>
#include <string>

std::filesystem::path OemPath(const std::string& oem);
