#pragma once
// Number pictures: fixed-width fields for the numbers of reports and files.
// A picture such as " ##.#####^^^^ " is leading blanks, a core of digit
// positions with at most one point and an optional final "^^^^" (exponent
// form), and trailing blanks. The point is always ".", whatever the locale.
#include <string>
#include <string_view>

// v right-justified in the picture's core; the result always has the
// picture's length, and a number that does not fit fills the core with "*".
std::string FmtNumField(double v, std::string_view pic);

// The shorter of v's plain form (up to 15 significant digits, [.5], [1E-05])
// and FmtNumField(v, "#.######^^^^"); a tie gives the picture form.
std::string FmtNumShort(double v);

// v in a format pattern such as ".000000E+00", with a blank in front unless
// it begins with "-".
std::string FmtSigned(double v, std::string_view fmt);
