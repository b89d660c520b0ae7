#include "formula/eval_code.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "formula/builtin_functions.h"
#include "formula/elementary_functions.h"
#include "formula/operator_value.h"

// Every failure of an operator or of an elementary function shows in its
// result: a division by zero gives an infinity or NaN, a negative number to a
// fractional power NaN, a logarithm of 0 minus infinity, an overflow an
// infinity. So one test of the result for being finite refuses them all.
double EvalCode(const Code& code, std::vector<double>& work, int& errFlag, const PlainNotice& notice)
{
    errFlag = 0;
    const std::uint8_t* p = code.data();
    const std::uint8_t* const end = p + code.size();
    double* const w = work.data();
    const std::size_t slots = work.size();
    std::array<double, 256> args;
    // The result of the last step stays in a register: the next step mostly
    // reads it back, and reading it from the array would wait for the store.
    std::size_t lastSlot = slots;
    double last = 0;
    // A code that does not fit the work array (it belongs to another formula,
    // or is cut short) is never run past the point where it stops fitting;
    // neither is a code without its end instruction.
    while (end - p >= kOperatorLength) {
        const std::uint8_t op = p[0];
        std::size_t first;
        double result;
        if (op < kFunctionBase) {
            first = p[1];
            const std::size_t second = p[2];
            if (first >= slots || second >= slots) break;
            const double a = first == lastSlot ? last : w[first];
            const double b = second == lastSlot ? last : w[second];
            result = OperatorValue(op, a, b);
            p += kOperatorLength;
        } else {
            const int n = p[1];
            first = p[2];
            if (n < 1 || end - p < CallLength(n) || first >= slots) break;
            if (op == kEnd) return first == lastSlot ? last : w[first];
            const int f = op - kFunctionBase;
            if (n == 1 && IsElementary(f)) {
                result = ElementaryValue(f, first == lastSlot ? last : w[first]);
            } else {
                int i = 0;
                while (i < n && p[2 + i] < slots) {
                    args[static_cast<std::size_t>(i)] = w[p[2 + i]];
                    ++i;
                }
                if (i < n) break;
                result = BuiltinStepValue(f, args.data(), n, notice);
            }
            p += CallLength(n);
        }
        if (std::isfinite(result)) {
            w[first] = result;
            last = result;
            lastSlot = first;
        } else
            errFlag = -1;
    }
    errFlag = -1;
    return 0;
}
