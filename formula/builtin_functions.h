#pragma once
// The values of the 32 built-in functions of the formula language (names and
// arities in builtin_table.h).
#include "formula/plain_notice.h"

// Function f (0..31) over its n arguments args[0..n-1]. The call fails when
// it sets errFlag to -1 (an argument outside the domain of a statistical
// function, a failure of a special function under it) or when its result is
// not finite (a logarithm or square root out of its domain, a division by
// zero, an overflow): the caller refuses such a result.
double EvalBuiltin(int f, const double* args, int n, int& errFlag, const PlainNotice& notice);

// Function f over its n arguments as one step of an evaluation: NaN when the
// call fails, so that the evaluators refuse a failure like any result that
// is not finite.
double BuiltinStepValue(int f, const double* args, int n, const PlainNotice& notice);
