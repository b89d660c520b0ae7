#pragma once
// Evaluating the compiled formula at the values its caller stored.
#include "formula/cmp_formula.h"
#include "formula/plain_notice.h"

// The value of the compiled formula at the variables and parameters in
// cmp.CmpValues, with errFlag and notice as for EvalCode: the same value,
// flag and messages as refilling the work array and running EvalCode. It
// runs the register form when the compiler could lower the code, and refills
// the work array and walks the code otherwise.
double EvalFormula(CmpFormula& cmp, int& errFlag, const PlainNotice& notice);
