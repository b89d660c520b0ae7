#pragma once
// The five operators of the formula language, inline because both evaluators
// call them on their innermost loop.
#include <cmath>
#include <cstdint>

#include "formula/instruction.h"

// a raised to b. The small whole powers of polynomial and peak models are
// taken by multiplication, far cheaper than pow and within a few units in
// the last place of it. A negative a with a b that is not whole gives NaN.
inline double FormulaPower(double a, double b)
{
    if (b == 2) return a * a;
    if (b == 3) return a * a * a;
    if (b == 4) {
        const double square = a * a;
        return square * square;
    }
    if (b == 5) {
        const double square = a * a;
        return square * square * a;
    }
    return std::pow(a, b);
}

// a op b for the operator code op; an unknown code gives NaN, which the
// evaluators refuse like any other failing step.
inline double OperatorValue(std::uint8_t op, double a, double b)
{
    switch (op) {
    case kOpPow: return FormulaPower(a, b);
    case kOpMul: return a * b;
    case kOpDiv: return a / b;
    case kOpAdd: return a + b;
    case kOpSub: return a - b;
    default: return std::nan("");
    }
}
