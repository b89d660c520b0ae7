#pragma once
// The current model's user inner function lives in the one shared compiled
// formula; a command that compiled any other formula puts it back before
// control returns to the user, so the model is always evaluated with its own
// code.
#include "formula/cmp_formula.h"
#include "state/fun_catalog.h"
#include "state/model.h"

// Recompiles the model's user inner function into cmp; nothing is done when
// no model is defined or its inner form is a built-in one.
void RestoreCurrentModel(CmpFormula& cmp, const Model& mod, const FunCatalog& cat);
