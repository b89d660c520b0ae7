#pragma once
#include <string>
#include <string_view>

// The text without its leading and trailing blanks (code 32 only).
std::string TrimBlanks(std::string_view text);
