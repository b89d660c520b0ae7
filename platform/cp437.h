#pragma once
// Code page 437, the character set of every text of the program and of its
// files. Text stays in these bytes everywhere; only the Qt layer converts it
// to Unicode to show it, and back when Qt hands text in.
#include <optional>

char32_t Cp437ToUnicode(unsigned char code);

// The byte that shows ch, or nothing when code page 437 has no such character.
std::optional<unsigned char> UnicodeToCp437(char32_t ch);
