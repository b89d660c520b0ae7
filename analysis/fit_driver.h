#pragma once
// The fit of the current model to the current data set: the minimiser over
// the weighted residuals, with its panel in the output window, the fitted
// values and errors stored in the parameter set and, for data with x
// uncertainties, a second pass with effective y uncertainties that carry
// the x uncertainties through the slope of the model fitted in the first.
//
// After a completed fit FitPar holds the fitted values, FitStep the required
// accuracies as the minimiser left them, ParVal and ParErr the values and
// errors of the free parameters (fixed ones untouched) and ErrFlag is 0.
// A fit abandoned on the way keeps the best point found in FitPar and
// ParVal, says why in a message box, and leaves ErrFlag at -1; no second
// pass follows it. DatDy stays the file's uncertainties; DatDyEff receives
// the effective ones of a second pass.
//
// The fit runs to its end without returning to the event loop; it holds the
// output window meanwhile (OutputHold), so its panel is painted as it goes
// and no command of the user starts in the middle of it.
#include "analysis/model_evaluator.h"

class MessageBox;
class OutputWindow;
class ProgramWindow;
struct RunState;

void FitDriver(RunState& state, MessageBox& box, OutputWindow& out, const ProgramWindow* caller,
               const ModelEvaluator& model = EvalCurrentModel);
