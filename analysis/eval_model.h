#pragma once
// The value of the current model F(x) = f[u], u = g(x) at one x.
//
// The built-in inner forms and every outer form are computed directly; a
// user inner function runs through the shared compiled formula, which holds
// its code while it is the model: x goes into value 1 and the function's
// CmpGNPar parameters into the values after it. Parameter p of the model is
// ParVal[p]; the outer form's A and B are the last ones.
//
// Every step is checked, not only the result: a division by zero, a
// logarithm of zero, an overflow or any value that is not finite fails the
// step, so that 1/u with an infinite u does not pass as 0. A failure sets
// ErrFlag to -1 (it is 0 otherwise) and the value returned has no meaning;
// callers that evaluate in a loop test ErrFlag after each call.
//
// One evaluation allocates nothing: the fit calls it once per data point.
#include "formula/plain_notice.h"

struct RunState;

// F(x) for state's model and parameter values; sets state.ErrFlag. notice
// shows the message of a special function that fails inside a user function.
double EvalModel(RunState& state, double x, const PlainNotice& notice = {});
