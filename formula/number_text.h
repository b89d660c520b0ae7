#pragma once
// Reading the numbers of formula definitions: numeric literals of an
// expression and the values of named constants.
#include <optional>
#include <string_view>

// The value of a numeric literal of an expression: digits with an optional
// "." and an optional exponent ("1e-3", "2.5E+4", ".5"). Text that is not one
// whole finite number ("2x", "2(x", "1.2.3", "1e999") has none; a number too
// small for a double ("1e-400") is 0.
std::optional<double> LiteralValue(std::string_view text);

// The value of a named constant: the longest leading part of text that reads
// as a decimal number with optional sign, "." and exponent; 0 when there is
// none.
double LeadingNumberValue(std::string_view text);
