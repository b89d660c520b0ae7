#pragma once
#include <optional>
#include <string_view>

// Numbers as the data files hold them: an optional sign, digits with at most
// one decimal point (at least one digit in all), and an optional exponent of
// "E" or "e", an optional sign and digits. The point is the decimal separator
// whatever the locale.

// The value of text when it is such a number and a finite double holds it;
// nothing otherwise (a number too large for a double is refused rather than
// taken as infinite).
std::optional<double> ParseDatNumber(std::string_view text);

// Whether ParseDatNumber gives text a value, found without converting it
// where that is not needed: the check of a file asks only this.
bool IsDatNumber(std::string_view text);

// v rounded to the nearest integer, halves to even.
double RoundHalfEven(double v);
