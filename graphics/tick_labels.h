#pragma once
// The texts of tick labels. A number is rounded to a fixed count of decimals
// (halves away from zero) and written in its shortest decimal form with "."
// as the point and no zero before it (".5", "-.25"). The labels of an axis
// all carry the decimals of its step, so that they line up; the labels of a
// logarithmic axis are powers of ten in the typeset-text notation, the
// exponent raised ("10^{-2}").
#include <string>
#include <vector>

// Rounds x to 4 decimals in place and gives its text.
std::string RoundedNumberText(double& x);

// The tick labels of an axis from xi to xf in ndx intervals; none for a
// count that no axis can have (graphics/axis_ticks.h).
struct TickLabels {
    std::vector<std::string> Labels;  // one per tick, 0 to ndx
    // Label length in characters; on a logarithmic axis the width of the
    // power counted with the exponent at three quarters of the size.
    double MaxLen = 0;
};

// isy: labels of a vertical axis, padded with blanks in front so that the
// numbers line up on the right.
TickLabels MakeTickLabels(double xi, double xf, int ndx, bool ilog, bool isy);
