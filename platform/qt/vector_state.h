#pragma once
// After Qt has painted, the processor may be left with the upper halves of
// its wide vector registers in use (code of the drawing that does not clear
// them). Until something clears them, every plain SSE instruction of the
// computation that goes on afterwards, as a fit's model evaluations, runs
// slower (by about a third in the fit's benchmark). Called after a repaint
// that a computation makes without returning to the event loop.
void ClearUpperVectorState();
