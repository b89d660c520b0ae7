#pragma once
// The list procedures of the compiler: comma lists of names and values, and
// names packed right-aligned in fixed-width slots.
//
// A flag argument is a listing request on entry (-1: append listing lines to
// log; 0: silent) and the result on return (0 valid, -1 error).
#include <string>
#include <string_view>

// c in upper case when it is a letter a-z, else c unchanged. Whatever the
// locale, no other character becomes a letter: name rules and built-in names
// are plain ASCII.
constexpr char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The text with every blank (character 32) removed.
std::string RemoveBlanks(std::string_view text);

// 0 for the empty text, else the number of commas plus 1.
int CountListItems(std::string_view list);

// At the first separator: text = the part before it, values = the part after
// it; without a separator values = "". Both without leading and trailing
// blanks.
void SplitNamesValues(std::string& text, std::string& values, char separator);

// Appends every item of list, cut to width characters when longer,
// right-aligned in width characters, to packed (which starts empty). A cut
// item is an error.
void PackNameList(std::string_view list, std::string& packed, int width, int& flag, std::string& log);

// Validates the count names packed in width-character slots: a letter first,
// then letters, digits or "_"; lists every correct name as well.
void CheckNameList(std::string_view packed, int count, int width, int& flag, std::string& log);

// Replaces every occurrence of old by replacement, searching again from the
// first character after each replacement.
void ReplaceAll(std::string& text, std::string_view old, std::string_view replacement);

// The 1-based index of the first width-character slot of packed that equals
// slot, or 0 when there is none.
int FindSlot(std::string_view packed, std::string_view slot, int width);

// text right-aligned in width characters (leading blanks); longer text is
// returned unchanged.
std::string RightAlign(std::string_view text, int width);
