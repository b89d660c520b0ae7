#pragma once
// The expression of FUNZIONE made ready for the formula compiler: blanks
// removed and every parameter name (with or without a leading "-") replaced
// by its value, in parentheses when the value is negative. A word begins
// with a letter and runs to the next "(" (then it is a function name and
// stays) or to one of ")^*/-+,"; numbers, "x" and undefined words stay, so
// an undefined name makes the compilation fail. The "E" of a number's
// exponent starts a word too, but is never taken as a parameter: with a
// parameter E3 defined, 1.5E3 stays 1500.
#include <string>
#include <string_view>

#include "graphfiles/gra_par_table.h"

std::string RewriteFunExpr(const GraParTable& table, std::string_view expr);
