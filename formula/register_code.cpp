#include "formula/register_code.h"

#include <algorithm>

#include "formula/builtin_table.h"
#include "formula/elementary_functions.h"

namespace {

// The operator op over operands a and b, by where they lie.
StepKind OperatorKind(std::uint8_t op, std::uint16_t a, std::uint16_t b)
{
    const int shape = a == kLastResult ? 1 : b == kLastResult ? 2 : 0;
    switch (op) {
    case kOpMul: return static_cast<StepKind>(static_cast<int>(StepKind::Mul) + shape);
    case kOpDiv: return static_cast<StepKind>(static_cast<int>(StepKind::Div) + shape);
    case kOpAdd: return static_cast<StepKind>(static_cast<int>(StepKind::Add) + shape);
    default: return static_cast<StepKind>(static_cast<int>(StepKind::Sub) + shape);
    }
}

// The power step for an exponent in register b: the multiplications when b
// holds a constant that FormulaPower takes by multiplication.
StepKind PowerKind(std::uint16_t b, const std::vector<double>& values, std::size_t firstConstant)
{
    if (b == kLastResult || b < firstConstant || b >= values.size()) return StepKind::Pow;
    if (values[b] == 2) return StepKind::Square;
    if (values[b] == 3) return StepKind::Cube;
    if (values[b] == 4) return StepKind::Fourth;
    if (values[b] == 5) return StepKind::Fifth;
    return StepKind::Pow;
}

StepKind ElementaryKind(int f)
{
    switch (f) {
    case kFnAbs: return StepKind::Abs;
    case kFnSqr: return StepKind::Sqr;
    case kFnExp: return StepKind::Exp;
    case kFnLog: return StepKind::Log;
    case kFnAsin: return StepKind::Asin;
    case kFnAcos: return StepKind::Acos;
    case kFnAtan: return StepKind::Atan;
    case kFnSin: return StepKind::Sin;
    case kFnCos: return StepKind::Cos;
    case kFnTan: return StepKind::Tan;
    case kFnSgn: return StepKind::Sgn;
    default: return StepKind::Int;
    }
}

}  // namespace

RegisterCode LowerCode(const Code& code, const std::vector<std::uint8_t>& slotMap, const std::vector<double>& values,
                       std::size_t firstConstant)
{
    RegisterCode form;
    const std::size_t slots = slotMap.size();
    const std::size_t base = values.size();
    if (slots > kMaxSlots || base + slots >= kLastResult ||
        std::any_of(slotMap.begin(), slotMap.end(), [&](std::uint8_t name) { return name >= base; }))
        return form;
    // Where each slot's value lies: its value table entry until written, the
    // result of the step before while it is the slot that step wrote.
    std::vector<std::uint16_t> where(slotMap.begin(), slotMap.end());
    std::size_t lastSlot = slots;
    // The slots whose value a step wrote and no later step has read yet.
    std::vector<bool> unread(slots, false);
    const auto read = [&](std::size_t slot) {
        unread[slot] = false;
        if (slot == lastSlot) return kLastResult;
        const std::uint16_t entry = where[slot];
        if (entry >= 1 && entry < firstConstant && entry < base &&
            std::find(form.Inputs.begin(), form.Inputs.end(), entry) == form.Inputs.end())
            form.Inputs.push_back(entry);
        return entry;
    };
    bool quick = true;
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
            // One operand at most is read as the result before: the same
            // slot twice is read from its register the second time.
            step.A = read(first);
            step.B = read(second);
            if (step.A == kLastResult && step.B == kLastResult) step.B = where[second];
            step.Kind = op == kOpPow ? PowerKind(step.B, values, firstConstant) : OperatorKind(op, step.A, step.B);
            p += kOperatorLength;
        } else {
            const int n = p[1];
            first = p[2];
            if (n < 1 || end - p < CallLength(n)) return form;
            for (int i = 0; i < n; ++i)
                if (p[2 + i] >= slots) return form;
            if (op == kEnd) {
                form.Result = read(first);
                // A result that nothing reads hides its failure from the
                // quick walk: only the checked walk sees it.
                form.Quick = quick && std::none_of(unread.begin(), unread.end(), [](bool u) { return u; });
                form.Registers.assign(base + slots, 0.0);
                std::copy(values.begin(), values.end(), form.Registers.begin());
                form.ValueCount = base;
                form.Valid = true;
                return form;
            }
            const int f = op - kFunctionBase;
            if (f >= kBuiltinCount) return form;
            step.A = read(first);
            if (n == 1 && IsElementary(f)) {
                step.Kind = ElementaryKind(f);
            } else {
                quick = false;
                step.Function = static_cast<std::uint8_t>(f);
                step.Count = static_cast<std::uint8_t>(n);
                step.B = static_cast<std::uint16_t>(form.MoreArgs.size());
                for (int i = 1; i < n; ++i) form.MoreArgs.push_back(read(p[2 + i]));
            }
            p += CallLength(n);
        }
        where[first] = static_cast<std::uint16_t>(base + first);
        step.Target = where[first];
        unread[first] = true;
        lastSlot = first;
        form.Steps.push_back(step);
    }
    return form;
}
