#include "formula/eval_code.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "formula/builtin_functions.h"

namespace {

// One operator step; false when it fails.
bool Operate(std::uint8_t op, double a, double b, double& result)
{
    switch (op) {
    case kOpPow:
        if (a < 0 && b != std::floor(b)) return false;
        result = std::pow(a, b);
        return true;
    case kOpMul: result = a * b; return true;
    case kOpDiv:
        if (b == 0) return false;
        result = a / b;
        return true;
    case kOpAdd: result = a + b; return true;
    case kOpSub: result = a - b; return true;
    default: return false;
    }
}

}  // namespace

double EvalCode(const Code& code, std::vector<double>& work, int& errFlag, const PlainNotice& notice)
{
    errFlag = 0;
    const std::uint8_t* p = code.data();
    const std::uint8_t* const end = p + code.size();
    double* const w = work.data();
    const std::size_t slots = work.size();
    // A code that does not fit the work array (it belongs to another formula,
    // or is cut short) is never run past the point where it stops fitting.
    const auto misfit = [&errFlag] {
        errFlag = -1;
        return 0.0;
    };
    std::array<double, 256> args;
    double value = 0;
    while (p < end) {
        const std::uint8_t op = p[0];
        if (op < kFunctionBase) {
            if (end - p < kOperatorLength || p[1] >= slots || p[2] >= slots) return misfit();
            double result = 0;
            if (Operate(op, w[p[1]], w[p[2]], result) && std::isfinite(result))
                w[p[1]] = result;
            else
                errFlag = -1;
            value = w[p[1]];
            p += kOperatorLength;
            continue;
        }
        if (end - p < 2) return misfit();
        const int n = p[1];
        if (n < 1 || end - p < CallLength(n)) return misfit();
        for (int i = 0; i < n; ++i) {
            if (p[2 + i] >= slots) return misfit();
            args[static_cast<std::size_t>(i)] = w[p[2 + i]];
        }
        if (op == kEnd) return args[0];
        int stepFlag = 0;
        const double result = EvalBuiltin(op - kFunctionBase, args.data(), n, stepFlag, notice);
        if (stepFlag == 0 && std::isfinite(result))
            w[p[2]] = result;
        else
            errFlag = -1;
        value = w[p[2]];
        p += CallLength(n);
    }
    return value;
}
