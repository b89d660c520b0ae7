/*
 * Evaluates the current model at x by passing straight to EvalModel.
 */
#include "analysis/model_evaluator.h"

#include "analysis/eval_model.h"

double EvalCurrentModel(RunState& state, double x)
{
    return EvalModel(state, x);
}
