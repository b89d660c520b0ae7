#pragma once
// Compiling a formula definition into the shared compiled formula.
//
// A definition (FormulaDef) is five fields separated by "@": result name,
// variable names, parameter names, constants ("names/values" or " "), and the
// expression. Example: "y@x@a,b@ @a*SIN(x)+b".
#include <string>
#include <string_view>

#include "formula/cmp_formula.h"

// Compiles definition into cmp. On entry flag is the listing request (-1:
// append listing lines to cmp.CmpLog when cmp.FlgList is set; 0: silent); on
// return it is 0 when the definition is valid and -1 otherwise. After a
// successful compile the caller sizes the work array (SizeWork).
void CompileDefinition(CmpFormula& cmp, std::string_view definition, int& flag);

// Restores the current model's user inner function into cmp after another
// formula was compiled. When hasUserFunction is false nothing is done.
// packedNames are the function's parameter names in 5-character slots,
// paramList its parameter comma list and formula its expression in x.
// Compiles silently and sizes the work array; returns the compile flag.
int RestoreModelFormula(CmpFormula& cmp, bool hasUserFunction, std::string_view packedNames,
                        std::string_view paramList, std::string_view formula);
