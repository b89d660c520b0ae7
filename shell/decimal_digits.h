#pragma once
// The decimal digits of a double, as the number pictures and the plain
// number form round and write them.
//
// A half is judged on the shortest decimal form that reads back as the same
// double, not on the exact binary value: 1.005 is stored as
// 1.00499999999999989..., but the user typed 1.005 and expects 1.01 with two
// decimals. Rounding is then done on those decimal digits, halves away from
// zero.

struct DecimalDigits {
    bool Negative = false;
    int N = 0;       // significant digits held in Digit; 0 for zero
    int Exp10 = 0;   // the value is 0.Digit[0]Digit[1]... x 10^Exp10
    char Digit[17];  // '1'..'9' first, no trailing '0'

    // Digit i (0-based) of the digit string, '0' beyond the held ones.
    char At(int i) const { return i >= 0 && i < N ? Digit[i] : '0'; }
    bool IsZero() const { return N == 0; }
};

// The shortest digits of a finite v.
DecimalDigits ShortestDigits(double v);

// Keeps the first keep significant digits, halves away from zero; a carry
// past the first digit raises Exp10 (0.99996 to four digits is 0.1 x 10^1).
// keep <= 0 leaves zero or, when the dropped part is at least a half, one
// unit of the digit before the first.
void RoundDigits(DecimalDigits& d, int keep);
