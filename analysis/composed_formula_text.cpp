#include "analysis/composed_formula_text.h"

#include <iterator>

#include "formula/name_lists.h"
#include "state/fun_catalog.h"
#include "state/model.h"

namespace {

struct Wrapping {
    const char* Before;
    const char* After;
};

// The outer forms 1 to 9 around the inner formula; element 0 (no outer form)
// leaves it as it is, like form 1.
constexpr Wrapping kOuterForms[] = {
    {"", ""},
    {"", ""},
    {"(", ") ^ 2"},
    {"1/(", ")"},
    {"SQR(ABS(", "))"},
    {"(x+A)/(", ")"},
    {"A*LOG(ABS(", "))"},
    {"A*EXP(", ")"},
    {"A*SIN(", ")"},
    {"A*EXP(-B*x)*SIN(", ")"},
};

}  // namespace

std::string ComposedFormulaText(const FunCatalog& cat, Model& mod)
{
    const bool known = mod.SelG >= 1 && mod.SelG < static_cast<int>(cat.CatGForm.size());
    const std::string g = known ? cat.CatGForm[static_cast<std::size_t>(mod.SelG)] : std::string();
    const bool wrapped = mod.SelF >= 1 && mod.SelF < static_cast<int>(std::size(kOuterForms));
    const Wrapping& outer = kOuterForms[wrapped ? mod.SelF : 0];
    mod.FunFormula = outer.Before + g + outer.After;
    return RemoveBlanks(mod.FunFormula);
}
