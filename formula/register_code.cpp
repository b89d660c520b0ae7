#include "formula/register_code.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "formula/builtin_functions.h"
#include "formula/builtin_table.h"
#include "formula/elementary_functions.h"
#include "formula/operator_value.h"

namespace {

StepKind OperatorKind(std::uint8_t op)
{
    switch (op) {
    case kOpPow: return StepKind::Pow;
    case kOpMul: return StepKind::Mul;
    case kOpDiv: return StepKind::Div;
    case kOpAdd: return StepKind::Add;
    default: return StepKind::Sub;
    }
}

// The power step for an exponent at entry b: the multiplications when b is
// a constant that FormulaPower takes by multiplication.
StepKind PowerKind(std::uint16_t b, const std::vector<double>& values, std::size_t firstConstant)
{
    if ((b & kTemporary) != 0 || b < firstConstant) return StepKind::Pow;
    if (values[b] == 2) return StepKind::Square;
    if (values[b] == 3) return StepKind::Cube;
    if (values[b] == 4) return StepKind::Fourth;
    return StepKind::Pow;
}

// A failing step: sets the flag and gives the value its target keeps. Out of
// line, so that the test before it stays a branch that is all but never
// taken: a select there would lengthen every step's chain of dependencies.
[[gnu::cold, gnu::noinline]] double Refuse(double old, int& flag)
{
    flag = -1;
    return old;
}

}  // namespace

RegisterCode LowerCode(const Code& code, const std::vector<std::uint8_t>& slotMap, const std::vector<double>& values,
                       std::size_t firstConstant)
{
    RegisterCode form;
    const std::size_t slots = slotMap.size();
    if (slots > kMaxSlots ||
        std::any_of(slotMap.begin(), slotMap.end(), [&](std::uint8_t name) { return name >= values.size(); }))
        return form;
    // Where each slot's value lies: its value table entry until written.
    std::vector<std::uint16_t> where(slotMap.begin(), slotMap.end());
    const std::uint8_t* p = code.data();
    const std::uint8_t* const end = p + code.size();
    while (end - p >= kOperatorLength) {
        const std::uint8_t op = p[0];
        RegisterStep step{StepKind::Call, 0, 0, 0, 0, 0};
        std::size_t first;
        if (op < kFunctionBase) {
            first = p[1];
            const std::size_t second = p[2];
            if (op < kOpPow || op > kOpSub || first >= slots || second >= slots) return form;
            step.A = where[first];
            step.B = where[second];
            step.Kind = op == kOpPow ? PowerKind(step.B, values, firstConstant) : OperatorKind(op);
            p += kOperatorLength;
        } else {
            const int n = p[1];
            first = p[2];
            if (n < 1 || end - p < CallLength(n)) return form;
            for (int i = 0; i < n; ++i)
                if (p[2 + i] >= slots) return form;
            if (op == kEnd) {
                form.Result = where[first];
                form.Temporaries.assign(slots, 0.0);
                form.ValueCount = values.size();
                form.Valid = true;
                return form;
            }
            const int f = op - kFunctionBase;
            if (f >= kBuiltinCount) return form;
            step.Function = static_cast<std::uint8_t>(f);
            step.Count = static_cast<std::uint8_t>(n);
            step.A = where[first];
            if (n == 1 && IsElementary(f)) {
                step.Kind = f == kFnExp ? StepKind::Exp : StepKind::Elementary;
            } else {
                step.B = static_cast<std::uint16_t>(form.MoreArgs.size());
                for (int i = 1; i < n; ++i) form.MoreArgs.push_back(where[p[2 + i]]);
            }
            p += CallLength(n);
        }
        step.Target = static_cast<std::uint8_t>(first);
        where[first] = static_cast<std::uint16_t>(kTemporary | first);
        form.Steps.push_back(step);
    }
    return form;
}

double EvalRegisters(RegisterCode& form, const double* values, int& errFlag, const PlainNotice& notice)
{
    double* const t = form.Temporaries.data();
    // The entry's value, from the value table or from a temporary.
    const auto at = [values, t](std::uint16_t entry) {
        const double* const base = (entry & kTemporary) != 0 ? t : values;
        return base[entry & ~kTemporary];
    };
    const std::uint16_t* const more = form.MoreArgs.data();
    std::array<double, 256> args;
    int flag = 0;
    for (const RegisterStep& s : form.Steps) {
        const double a = at(s.A);
        double result;
        switch (s.Kind) {
        case StepKind::Pow: result = FormulaPower(a, at(s.B)); break;
        case StepKind::Square: result = a * a; break;
        case StepKind::Cube: result = a * a * a; break;
        case StepKind::Fourth: {
            const double square = a * a;
            result = square * square;
            break;
        }
        case StepKind::Mul: result = a * at(s.B); break;
        case StepKind::Div: result = a / at(s.B); break;
        case StepKind::Add: result = a + at(s.B); break;
        case StepKind::Sub: result = a - at(s.B); break;
        case StepKind::Exp: result = std::exp(a); break;
        case StepKind::Elementary: result = ElementaryValue(s.Function, a); break;
        default:
            args[0] = a;
            for (int i = 1; i < s.Count; ++i) args[static_cast<std::size_t>(i)] = at(more[s.B + i - 1]);
            result = BuiltinStepValue(s.Function, args.data(), s.Count, notice);
            break;
        }
        if (!std::isfinite(result)) result = Refuse(a, flag);
        t[s.Target] = result;
    }
    errFlag = flag;
    return at(form.Result);
}
