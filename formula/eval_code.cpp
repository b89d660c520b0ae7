#include "formula/eval_code.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "formula/builtin_functions.h"
#include "formula/elementary_functions.h"

namespace {

// a raised to b. The small whole powers of polynomial and peak models are
// taken by multiplication, far cheaper than pow and within a unit or two in
// the last place of it. A negative a with a b that is not whole gives NaN.
double Power(double a, double b)
{
    if (b == 2) return a * a;
    if (b == 3) return a * a * a;
    if (b == 4) {
        const double square = a * a;
        return square * square;
    }
    return std::pow(a, b);
}

}  // namespace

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
            switch (op) {
            case kOpPow: result = Power(a, b); break;
            case kOpMul: result = a * b; break;
            case kOpDiv: result = a / b; break;
            case kOpAdd: result = a + b; break;
            case kOpSub: result = a - b; break;
            default: result = std::nan(""); break;
            }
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
                int stepFlag = 0;
                result = EvalBuiltin(f, args.data(), n, stepFlag, notice);
                if (stepFlag != 0) result = std::nan("");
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
