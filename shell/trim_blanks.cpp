/*
 * Copies the text from its first to its last non-blank; all-blank or empty text gives an empty
 * string.
 */
#include "shell/trim_blanks.h"

std::string TrimBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}
