/*
 * Runs the register form only while its value count still matches CmpValues; otherwise it refills
 * the work array and walks the code.
 */
#include "formula/eval_formula.h"

#include "formula/eval_code.h"

double EvalFormula(CmpFormula& cmp, int& errFlag, const PlainNotice& notice)
{
    RegisterCode& form = cmp.CmpRegisters;
    if (form.Valid && cmp.CmpValues.size() == form.ValueCount)
        return EvalRegisters(form, cmp.CmpValues.data(), errFlag, notice);
    RefillWork(cmp);
    return EvalCode(cmp.CmpCode, cmp.CmpWork, errFlag, notice);
}
