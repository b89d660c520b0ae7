// The two walks of the register form and the evaluation that chooses them.
#include "formula/register_code.h"

#include <array>
#include <cmath>

#include "formula/builtin_functions.h"
#include "formula/elementary_functions.h"
#include "formula/operator_value.h"

namespace {

// A failing step: sets the flag and gives the value its target keeps. Out of
// line, so that the test before it stays a branch that is all but never
// taken: a select there would lengthen every step's chain of dependencies.
[[gnu::cold, gnu::noinline]] double Refuse(double old, int& flag)
{
    flag = -1;
    return old;
}

// Runs the steps of form over its registers, refusing every result that is
// not finite as the code does, and returns the formula's value. Out of line,
// so that the quick walk keeps a small frame.
[[gnu::noinline]] double CheckedWalk(RegisterCode& form, int& errFlag, const PlainNotice& notice)
{
    double* const r = form.Registers.data();
    const std::uint16_t* const more = form.MoreArgs.data();
    double last = 0;
    const auto at = [r, &last](std::uint16_t entry) { return entry == kLastResult ? last : r[entry]; };
    int flag = 0;
    for (const RegisterStep& s : form.Steps) {
        double a = 0;
        double v = 0;
        switch (s.Kind) {
        case StepKind::Add: a = r[s.A]; v = a + r[s.B]; break;
        case StepKind::Add1: a = last; v = a + r[s.B]; break;
        case StepKind::Add2: a = r[s.A]; v = a + last; break;
        case StepKind::Sub: a = r[s.A]; v = a - r[s.B]; break;
        case StepKind::Sub1: a = last; v = a - r[s.B]; break;
        case StepKind::Sub2: a = r[s.A]; v = a - last; break;
        case StepKind::Mul: a = r[s.A]; v = a * r[s.B]; break;
        case StepKind::Mul1: a = last; v = a * r[s.B]; break;
        case StepKind::Mul2: a = r[s.A]; v = a * last; break;
        case StepKind::Div: a = r[s.A]; v = a / r[s.B]; break;
        case StepKind::Div1: a = last; v = a / r[s.B]; break;
        case StepKind::Div2: a = r[s.A]; v = a / last; break;
        case StepKind::Pow: a = at(s.A); v = FormulaPower(a, at(s.B)); break;
        case StepKind::Square: a = at(s.A); v = FormulaPower(a, 2); break;
        case StepKind::Cube: a = at(s.A); v = FormulaPower(a, 3); break;
        case StepKind::Fourth: a = at(s.A); v = FormulaPower(a, 4); break;
        case StepKind::Fifth: a = at(s.A); v = FormulaPower(a, 5); break;
        case StepKind::Abs: a = at(s.A); v = ElementaryValue(kFnAbs, a); break;
        case StepKind::Sqr: a = at(s.A); v = ElementaryValue(kFnSqr, a); break;
        case StepKind::Exp: a = at(s.A); v = ElementaryValue(kFnExp, a); break;
        case StepKind::Log: a = at(s.A); v = ElementaryValue(kFnLog, a); break;
        case StepKind::Asin: a = at(s.A); v = ElementaryValue(kFnAsin, a); break;
        case StepKind::Acos: a = at(s.A); v = ElementaryValue(kFnAcos, a); break;
        case StepKind::Atan: a = at(s.A); v = ElementaryValue(kFnAtan, a); break;
        case StepKind::Sin: a = at(s.A); v = ElementaryValue(kFnSin, a); break;
        case StepKind::Cos: a = at(s.A); v = ElementaryValue(kFnCos, a); break;
        case StepKind::Tan: a = at(s.A); v = ElementaryValue(kFnTan, a); break;
        case StepKind::Sgn: a = at(s.A); v = ElementaryValue(kFnSgn, a); break;
        case StepKind::Int: a = at(s.A); v = ElementaryValue(kFnInt, a); break;
        case StepKind::Call: {
            std::array<double, 256> args;
            a = args[0] = at(s.A);
            for (int i = 1; i < s.Count; ++i) args[static_cast<std::size_t>(i)] = at(more[s.B + i - 1]);
            v = BuiltinStepValue(s.Function, args.data(), s.Count, notice);
            break;
        }
        }
        if (!std::isfinite(v)) v = Refuse(a, flag);
        r[s.Target] = v;
        last = v;
    }
    errFlag = flag;
    return at(form.Result);
}

// The quick walk runs the steps without testing their results, and gives
// true with the formula's value in value when no step can have failed: the
// end value is finite and no step that could turn a value that is not finite
// into a finite one met such an operand. It gives false otherwise, and then
// the checked walk runs from the start and tells the outcome.
//
// Each step jumps straight to the next step's code through a table of label
// addresses (an extension of GCC and Clang) instead of going back to one
// switch: every step then ends in an indirect jump of its own, which the
// processor predicts from the step's kind, and a step costs a few
// instructions beside its arithmetic. This walk runs once per data point of
// every fit, figure and simulation.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"

[[gnu::noinline]] bool QuickWalk(RegisterCode& form, double& value)
{
    // In the order of StepKind.
    static void* const kCode[] = {
        &&Add,  &&Add1, &&Add2,   &&Sub,  &&Sub1, &&Sub2,  &&Mul,   &&Mul1,  &&Mul2,  &&Div,
        &&Div1, &&Div2, &&Pow,    &&Square, &&Cube, &&Fourth, &&Fifth, &&Abs,  &&Sqr,   &&Exp,
        &&Log,  &&Asin, &&Acos,   &&Atan, &&Sin,  &&Cos,   &&Tan,   &&Sgn,   &&Int,   &&Call};
    static_assert(sizeof kCode / sizeof kCode[0] == static_cast<int>(StepKind::Call) + 1);
    double* const r = form.Registers.data();
    const RegisterStep* s = form.Steps.data();
    const RegisterStep* const end = s + form.Steps.size();
    double last = 0;
    double a;
    const auto at = [r, &last](std::uint16_t entry) { return entry == kLastResult ? last : r[entry]; };
// Stores the step's result and goes on with the next step.
#define TORVAN_STEP(result)                                        \
    last = (result);                                               \
    r[s->Target] = last;                                           \
    if (++s == end) goto done;                                     \
    goto *kCode[static_cast<int>(s->Kind)];

    if (s == end) goto done;
    goto *kCode[static_cast<int>(s->Kind)];
Add: TORVAN_STEP(r[s->A] + r[s->B])
Add1: TORVAN_STEP(last + r[s->B])
Add2: TORVAN_STEP(r[s->A] + last)
Sub: TORVAN_STEP(r[s->A] - r[s->B])
Sub1: TORVAN_STEP(last - r[s->B])
Sub2: TORVAN_STEP(r[s->A] - last)
Mul: TORVAN_STEP(r[s->A] * r[s->B])
Mul1: TORVAN_STEP(last * r[s->B])
Mul2: TORVAN_STEP(r[s->A] * last)
// A division by an infinity gives 0.
Div:
    if (!std::isfinite(r[s->B])) return false;
    TORVAN_STEP(r[s->A] / r[s->B])
Div1:
    if (!std::isfinite(r[s->B])) return false;
    TORVAN_STEP(last / r[s->B])
Div2:
    if (!std::isfinite(last)) return false;
    TORVAN_STEP(r[s->A] / last)
// pow(x, 0) is 1 and pow(1, y) is 1 for any x and y.
Pow: {
    a = at(s->A);
    const double b = at(s->B);
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    TORVAN_STEP(FormulaPower(a, b))
}
Square: a = at(s->A); TORVAN_STEP(FormulaPower(a, 2))
Cube: a = at(s->A); TORVAN_STEP(FormulaPower(a, 3))
Fourth: a = at(s->A); TORVAN_STEP(FormulaPower(a, 4))
Fifth: a = at(s->A); TORVAN_STEP(FormulaPower(a, 5))
Abs: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnAbs, a))
Sqr: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnSqr, a))
// EXP of minus infinity is 0; ASIN, ACOS and ATAN of an infinity, and SGN
// of anything, are finite.
Exp:
    a = at(s->A);
    if (!std::isfinite(a)) return false;
    TORVAN_STEP(ElementaryValue(kFnExp, a))
Log: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnLog, a))
Asin:
    a = at(s->A);
    if (!std::isfinite(a)) return false;
    TORVAN_STEP(ElementaryValue(kFnAsin, a))
Acos:
    a = at(s->A);
    if (!std::isfinite(a)) return false;
    TORVAN_STEP(ElementaryValue(kFnAcos, a))
Atan:
    a = at(s->A);
    if (!std::isfinite(a)) return false;
    TORVAN_STEP(ElementaryValue(kFnAtan, a))
Sin: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnSin, a))
Cos: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnCos, a))
Tan: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnTan, a))
Sgn:
    a = at(s->A);
    if (!std::isfinite(a)) return false;
    TORVAN_STEP(ElementaryValue(kFnSgn, a))
Int: a = at(s->A); TORVAN_STEP(ElementaryValue(kFnInt, a))
// Forms with calls are never quick; should one come here, the checked walk
// runs it.
Call:
    return false;
#undef TORVAN_STEP
done:
    value = at(form.Result);
    return std::isfinite(value);
}

#pragma GCC diagnostic pop

}  // namespace

double EvalRegisters(RegisterCode& form, const double* values, int& errFlag, const PlainNotice& notice)
{
    // Each input on its own: the caller has just stored them one by one, and
    // a wider load over several of those stores would wait until they reach
    // the cache. The indexed copy keeps compilers from widening it.
    double* const r = form.Registers.data();
    for (const std::uint16_t entry : form.Inputs) r[entry] = values[entry];
    double value;
    if (form.Quick && QuickWalk(form, value)) {
        errFlag = 0;
        return value;
    }
    return CheckedWalk(form, errFlag, notice);
}
