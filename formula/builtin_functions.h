#pragma once
// The values of the 32 built-in functions of the formula language (names and
// arities in builtin_table.h).
#include "formula/plain_notice.h"

// Function f (0..31) over its n arguments args[0..n-1]. A failure (an
// argument outside the function's domain, or a failure of a special function
// under it) sets errFlag to -1, and the result then has no meaning. A result
// that is not finite is left for the caller to refuse.
double EvalBuiltin(int f, const double* args, int n, int& errFlag, const PlainNotice& notice);
