#pragma once
#include <string>

// A font as the program asks for it; the Qt layer maps the names onto the
// fonts installed (Liberation for Arial and Courier New).
struct FontSpec {
    std::string Name;
    int Size = 10;  // points
    bool Bold = false;
    bool Oem = false;  // the OEM (code page 437) character set
};
