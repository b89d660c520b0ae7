#pragma once
// The format patterns behind the number pictures: "#" and "0" digit
// positions, a point, decimals, and "E+00" for the exponent form.
#include <string_view>

struct NumPattern {
    int IntPositions = 0;  // digit positions before the point
    int IntZeros = 0;      // of which "0": shown even when the digit is a leading zero
    bool Point = false;
    int Decimals = 0;      // digits after the point, always all shown
    bool Exponent = false;
    int ExpDigits = 2;     // least number of exponent digits
};

// Reads a pattern such as "##.0000" or ".000000E+00". Before the point "#"
// and "0" are digit positions; after it every character up to "E" is a
// decimal; "E" takes its sign character and counts the "0" after it.
NumPattern ParseNumPattern(std::string_view text);

// Writes finite v in the pattern into out (at most cap characters) and
// returns the length of the whole text, written or not. A value that rounds
// to zero is written without a minus sign.
int WriteNumPattern(double v, const NumPattern& pattern, char* out, int cap);
