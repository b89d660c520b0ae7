#pragma once
// The formula text of the current model, as the data-and-model figure writes
// it into its graph text: the inner form's formula wrapped by the outer form,
// with A and B for the outer form's parameters.
//
// The square root and the logarithm take the absolute value of the inner
// form ("SQR(ABS(g))", "A*LOG(ABS(g))"), as the model evaluator does, so the
// saved formula gives the figure's values also where g is negative.
#include <string>

struct FunCatalog;
struct Model;

// The text without blanks; mod.FunFormula keeps it with its blanks.
std::string ComposedFormulaText(const FunCatalog& cat, Model& mod);
