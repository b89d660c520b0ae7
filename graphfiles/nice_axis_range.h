#pragma once
// The ends and divisions of a figure's axis: both ends move outwards onto
// multiples of a step of 2, 5 or 10 times a power of ten, chosen so that the
// range has about five to ten divisions.

// lo and hi become the rounded ends and n the number of steps between them.
// Ends already on a multiple of the step stay where they are, also when the
// floating-point quotient misses the multiple by a rounding error. A range of
// no width is first widened around its value (by a tenth of it each way, or
// by 1 each way around 0), so that every figure has an axis to draw. False,
// with nothing changed, when the ends or their distance are not finite.
[[nodiscard]] bool NiceAxisRange(double& lo, double& hi, int& n);
