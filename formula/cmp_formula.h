#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formula/instruction.h"

// The one compiled formula of a run, with its compile log.
//
// CmpSlotMap[k] is the name index of the operand in slot k; CmpValues[i]
// holds the value of name i (1-based: variables, then parameters, then named
// constants and literals; element 0 is unused). Before every evaluation the
// caller stores the variables and parameters in CmpValues and refills
// CmpWork through RefillWork, since an evaluation overwrites the work array.
struct CmpFormula {
    Code CmpCode;
    std::vector<std::uint8_t> CmpSlotMap;
    std::vector<double> CmpValues = std::vector<double>(2);
    std::vector<double> CmpWork = std::vector<double>(2);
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
