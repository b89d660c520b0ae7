#pragma once
// The evaluator of compiled formulas.
#include <vector>

#include "formula/instruction.h"
#include "formula/plain_notice.h"

// Runs code over the work array (refilled by the caller before every call,
// since every intermediate result is written back into it) and returns the
// formula's value. errFlag is set to 0 at the start and to -1 when a step
// fails: a division by zero, an argument outside a function's domain, a
// failure of a special function, or a result that is not finite (overflow,
// NaN). A failed step leaves its target slot unchanged and evaluation goes on;
// the value returned then has no meaning. notice receives the message of the
// incomplete gamma function when it does not converge.
double EvalCode(const Code& code, std::vector<double>& work, int& errFlag, const PlainNotice& notice);
