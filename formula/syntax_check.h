#pragma once
// The syntax check of a token string.
#include <string>
#include <string_view>

// Walks the token string with a state: the set of characters that may come
// next. Besides the order of tokens it requires every ")" to close an open
// "(", nothing after the ")" that closes the first "(", and "," only directly
// inside a function call. The first fault
// sets flag to -1 and ends the check.
void CheckSyntax(std::string_view tokens, int& flag, std::string& log);
