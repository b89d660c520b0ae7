#pragma once
// The one reading of a number typed into an input form: the test that lets
// a "#Number" row pass and the value taken from it afterwards are the same,
// so a text is never accepted as one number and read as another.
#include <optional>
#include <string_view>

// Blanks around the number are allowed; the number itself has an optional
// sign, digits with at most one "." and an optional exponent. The point is
// the decimal separator whatever the locale, so "2,5" is no number.
std::optional<double> InpNumber(std::string_view text);
