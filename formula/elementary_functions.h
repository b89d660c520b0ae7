#pragma once
// The elementary built-in functions of one argument (ABS to TAN, SGN and INT),
// inline because the evaluator calls them on its innermost loop.
#include <cmath>

// The program's own pi, used by ASIN, ACOS and D_T.
constexpr double kFormulaPi = 3.1415926;

// Indexes of the elementary functions in the built-in table.
enum ElementaryFunction : int {
    kFnAbs = 0, kFnSqr, kFnExp, kFnLog, kFnAsin, kFnAcos, kFnAtan, kFnSin, kFnCos, kFnTan, kFnSgn,
    kFnInt = 31
};

// True when function f is one of the elementary functions.
constexpr bool IsElementary(int f) { return (f >= kFnAbs && f <= kFnSgn) || f == kFnInt; }

inline double FormulaAsin(double x)
{
    if (std::fabs(x) > 1) x = x > 0 ? 1 : -1;
    if (x == 1 || x == -1) return x * kFormulaPi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

// Elementary function f of x. An argument outside the domain (SQR of a
// negative number, LOG of a number not above 0) gives a value that is not
// finite, which the caller refuses like an overflow.
inline double ElementaryValue(int f, double x)
{
    switch (f) {
    case kFnAbs: return std::fabs(x);
    case kFnSqr: return std::sqrt(x);
    case kFnExp: return std::exp(x);
    case kFnLog: return std::log(x);
    case kFnAsin: return FormulaAsin(x);
    case kFnAcos: return kFormulaPi / 2 - FormulaAsin(x);
    case kFnAtan: return std::atan(x);
    case kFnSin: return std::sin(x);
    case kFnCos: return std::cos(x);
    case kFnTan: return std::tan(x);
    case kFnSgn: return x < 0 ? -1 : 1;
    case kFnInt: return std::floor(x);
    default: return std::nan("");
    }
}
