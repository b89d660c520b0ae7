#pragma once
// Numbers of figure texts in general form: no leading blank, "." as the
// decimal point whatever the locale, the shortest text of up to 7 (single
// precision) or 15 (double) significant digits, no trailing zeros. The
// exponent form ("1.5E-05", "2E+07") is used when the decimal exponent is
// below -4 or reaches the number of significant digits, as C's %G does.
#include <string>

std::string GeneralNumber(float v);
std::string GeneralNumber(double v);
