#pragma once
#include <string>

// A legend as the figures hold it: every character of code 128 to 255 (code
// page 437) is replaced by its typeset-text notation ("\\m" for mu, "^2" for
// a superscript two, ...; "??" for a character without one). Characters
// below 128 stay.
std::string OemToGraphText(const std::string& text);
