#pragma once
// The value of the current model at x with the current ParVal, as the fit
// calls it: it sets state.ErrFlag to 0, or to -1 when the evaluation fails.
// The program fits the current model; tests and benchmarks may give the fit
// a model of their own.
#include <functional>

struct RunState;

using ModelEvaluator = std::function<double(RunState& state, double x)>;

// EvalModel without a message box: a special function that fails inside a
// user function fails the evaluation, which the fit reports once, instead
// of a box at every point of every step.
double EvalCurrentModel(RunState& state, double x);
