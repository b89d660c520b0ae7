#include "analysis/composed_formula_text.h"

#include "analysis/fun_catalog.h"
#include "analysis/model.h"
#include "formula/name_lists.h"

namespace {

std::string Wrapped(const std::string& g, int selF)
{
    switch (selF) {
    case 2:
        return "(" + g + ") ^ 2";
    case 3:
        return "1/(" + g + ")";
    case 4:
        return "SQR(ABS(" + g + "))";
    case 5:
        return "(x+A)/(" + g + ")";
    case 6:
        return "A*LOG(ABS(" + g + "))";
    case 7:
        return "A*EXP(" + g + ")";
    case 8:
        return "A*SIN(" + g + ")";
    case 9:
        return "A*EXP(-B*x)*SIN(" + g + ")";
    default:
        return g;
    }
}

}  // namespace

std::string ComposedFormulaText(const FunCatalog& cat, Model& mod)
{
    const bool known = mod.SelG >= 1 && mod.SelG < static_cast<int>(cat.CatGForm.size());
    const std::string g = known ? cat.CatGForm[static_cast<std::size_t>(mod.SelG)] : std::string();
    mod.FunFormula = Wrapped(g, mod.SelF);
    return RemoveBlanks(mod.FunFormula);
}
