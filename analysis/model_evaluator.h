#pragma once
// The value of the current model at x with the current ParVal, as the fit
// calls it: it sets state.ErrFlag to 0, or to -1 when the evaluation fails.
#include <functional>

struct RunState;

using ModelEvaluator = std::function<double(RunState& state, double x)>;
