#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formula/instruction.h"
#include "formula/register_code.h"

// The one compiled formula of a run, with its compile log.
//
// CmpSlotMap[k] is the name index of the operand in slot k; CmpValues[i]
// holds the value of name i (1-based: variables, then parameters, then named
// constants and literals; element 0 is unused). To evaluate, the caller
// stores the variables and parameters in CmpValues and calls EvalFormula
// (formula/eval_formula.h). The plain walk of the code needs CmpWork refilled
// through RefillWork before every EvalCode, since an evaluation overwrites
// the work array; CmpRegisters, the register form that the compiler lowers
// the code into, reads CmpValues directly and needs no refill. Whoever
// replaces CmpCode or CmpSlotMap by hand clears CmpRegisters.
struct CmpFormula {
    Code CmpCode;
    std::vector<std::uint8_t> CmpSlotMap;
    std::vector<double> CmpValues = std::vector<double>(2);
    std::vector<double> CmpWork = std::vector<double>(2);
    RegisterCode CmpRegisters;
    int CmpLastSlot = -1;  // no operand slots before the first compile
    int CmpGNPar = 0;  // parameters of the current model's user inner function
    std::string CmpLog;  // listing lines, each ending in CR LF
    bool FlgCheckFun = false;  // the function-file reader compiles each function
    bool FlgList = false;  // listing lines are written only when set
};

// Sizes the work array to 0..CmpLastSlot; due after every successful compile.
void SizeWork(CmpFormula& cmp);

// Copies each slot's value from CmpValues into CmpWork through the slot map.
void RefillWork(CmpFormula& cmp);
