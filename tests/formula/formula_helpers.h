#pragma once
// Small helpers shared by the formula tests.
#include <cmath>
#include <string>
#include <vector>

#include "formula/cmp_formula.h"
#include "formula/compile_definition.h"

// Compiles definition with listing on; returns the compile flag.
inline int CompileListed(CmpFormula& cmp, const std::string& definition)
{
    cmp.FlgList = true;
    cmp.CmpLog.clear();
    int flag = -1;
    CompileDefinition(cmp, definition, flag);
    return flag;
}

// The listing lines of cmp's log, without their CR LF.
inline std::vector<std::string> LogLines(const CmpFormula& cmp)
{
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = cmp.CmpLog.find("\r\n", start)) != std::string::npos) {
        lines.push_back(cmp.CmpLog.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// The listing lines that report an error (all but headings, counts and the
// O.K. lines of correct names).
inline std::vector<std::string> ErrorLines(const CmpFormula& cmp)
{
    std::vector<std::string> errors;
    for (const auto& line : LogLines(cmp))
        if (line.rfind("* ", 0) == 0 && line.find(" O.K.") == std::string::npos) errors.push_back(line);
    return errors;
}

// Runs operator and end instructions only: enough to check how the compiler
// orders operations, independently of the program's evaluator.
inline double RunOperators(const CmpFormula& cmp, std::vector<double> values)
{
    std::vector<double> work;
    for (auto name : cmp.CmpSlotMap) work.push_back(values.at(name));
    for (std::size_t p = 0; p < cmp.CmpCode.size();) {
        const int op = cmp.CmpCode[p];
        if (op == kEnd) return work.at(cmp.CmpCode.at(p + 2));
        double& a = work.at(cmp.CmpCode.at(p + 1));
        const double b = work.at(cmp.CmpCode.at(p + 2));
        switch (op) {
        case kOpPow: a = std::pow(a, b); break;
        case kOpMul: a *= b; break;
        case kOpDiv: a /= b; break;
        case kOpAdd: a += b; break;
        case kOpSub: a -= b; break;
        default: return NAN;
        }
        p += kOperatorLength;
    }
    return NAN;
}
