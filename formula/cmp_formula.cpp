/*
 * Keeps the work array in step with the compiled slots: it is sized after a compile and refilled
 * before each plain walk.
 */
#include "formula/cmp_formula.h"

void SizeWork(CmpFormula& cmp)
{
    cmp.CmpWork.assign(static_cast<std::size_t>(cmp.CmpLastSlot) + 1, 0.0);
}

void RefillWork(CmpFormula& cmp)
{
    const std::size_t slots = static_cast<std::size_t>(cmp.CmpLastSlot) + 1;
    if (cmp.CmpWork.size() < slots) cmp.CmpWork.resize(slots);
    for (std::size_t k = 0; k < slots; ++k) cmp.CmpWork[k] = cmp.CmpValues[cmp.CmpSlotMap[k]];
}
