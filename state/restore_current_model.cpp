/*
 * Puts the current model's user inner function back into the compiled formula, taken from its
 * catalogue entry.
 */
#include "state/restore_current_model.h"

#include "formula/compile_definition.h"

void RestoreCurrentModel(CmpFormula& cmp, const Model& mod, const FunCatalog& cat)
{
    // User entries occupy slots above NCatGBuiltin up to NCatG; the size bound guards the
    // indexing.
    const bool userFunction = mod.FunDefined && mod.SelG > cat.NCatGBuiltin && mod.SelG <= cat.NCatG &&
                              mod.SelG < static_cast<int>(cat.CatGForm.size());
    if (!userFunction)
        return;
    const auto g = static_cast<std::size_t>(mod.SelG);
    RestoreModelFormula(cmp, true, cat.CatGNames[g], cat.CatGList[g], cat.CatGForm[g]);
}
