/*
 * Evaluates the current model at x as an outer form applied to an inner form. InnerForm computes u
 * from SelG, using one of five built-in forms or the user's compiled formula. OuterForm then
 * applies SelF, taking its A and B from the end of ParVal. Each step records trouble in a shared
 * ok flag instead of stopping, and EvalModel turns that flag into ErrFlag at the end.
 */
#include "analysis/eval_model.h"

#include <cmath>

#include "formula/eval_formula.h"
#include "state/err_flag.h"
#include "state/run_state.h"

namespace {

constexpr int kBuiltinInnerForms = 5;
// The parameters of each built-in inner form.
constexpr std::size_t kInnerParameters[kBuiltinInnerForms + 1] = {0, 1, 2, 3, 3, 3};

// Steps that record a failure in ok and, when they fail, keep their first
// operand as the value, the way the formula evaluator keeps a failed step's
// target.
double Finite(double v, bool& ok)
{
    if (!std::isfinite(v)) ok = false;
    return v;
}

double Quotient(double a, double b, bool& ok)
{
    if (b == 0.0 || !std::isfinite(a) || !std::isfinite(b)) {
        ok = false;
        return a;
    }
    return Finite(a / b, ok);
}

double Square(double v, bool& ok) { return Finite(v * v, ok); }

double UserInnerForm(RunState& state, double x, const PlainNotice& notice, bool& ok)
{
    CmpFormula& cmp = state.Cmp;
    const auto nPar = static_cast<std::size_t>(cmp.CmpGNPar);
    // A formula that does not belong to the model cannot be evaluated as it.
    if (cmp.CmpValues.size() < nPar + 2 || state.Par.ParVal.size() < nPar + 1) {
        ok = false;
        return 0.0;
    }
    cmp.CmpValues[1] = x;
    for (std::size_t i = 1; i <= nPar; ++i)
        cmp.CmpValues[1 + i] = state.Par.ParVal[i];
    int flag = 0;
    const double u = EvalFormula(cmp, flag, notice);
    // A nonzero evaluator flag fails the step, but the evaluator's value is still returned.
    if (flag != 0) ok = false;
    return Finite(u, ok);
}

double InnerForm(RunState& state, double x, const PlainNotice& notice, bool& ok)
{
    const std::vector<double>& p = state.Par.ParVal;
    const int selG = state.Mod.SelG;
    // A built-in form with too few parameters fails with 0. Any SelG outside 1..5 goes to the user
    // formula.
    if (selG >= 1 && selG <= kBuiltinInnerForms && p.size() <= kInnerParameters[selG]) {
        ok = false;
        return 0.0;
    }
    switch (selG) {
    case 1:
        return Finite(p[1], ok);
    case 2:
        return Finite(Finite(p[1] * x, ok) + p[2], ok);
    case 3:
        return Finite(Finite(Finite(p[1] * x, ok) * x, ok) + Finite(p[2] * x, ok) + p[3], ok);
    case 4:
        // Form 4 is ((x - p1)^2 + p2) / p3.
        return Quotient(Finite(Square(x - p[1], ok) + p[2], ok), p[3], ok);
    case 5: {
        // Form 5 is p1 / ((x^2 - p2^2)^2 + p3^2 x^2).
        const double d = Finite(Square(Finite(x * x, ok) - Finite(p[2] * p[2], ok), ok) +
                                    Finite(Square(p[3], ok) * Finite(x * x, ok), ok),
                                ok);
        return Quotient(p[1], d, ok);
    }
    default:
        return UserInnerForm(state, x, notice, ok);
    }
}

double OuterForm(const RunState& state, double x, double u, bool& ok)
{
    const int selF = state.Mod.SelF;
    const std::vector<double>& p = state.Par.ParVal;
    const auto nPar = static_cast<std::size_t>(state.Par.NPar);
    // Forms 5 to 8 take A as the last parameter, and form 9 takes A and B as the last two. With
    // NPar = 5 under form 9, A is p[4] and B is p[5].
    const std::size_t extra = selF == 9 ? 2 : selF >= 5 && selF <= 8 ? 1 : 0;
    if (extra > 0 && (nPar < extra || p.size() <= nPar)) {
        ok = false;
        return u;
    }
    const double a = extra == 2 ? p[nPar - 1] : extra == 1 ? p[nPar] : 0.0;
    switch (selF) {
    case 2:
        return Square(u, ok);
    case 3:
        return Quotient(1.0, u, ok);
    case 4:
        // The root is taken of |u|, so a negative u gives a value rather than a failure.
        return std::sqrt(std::fabs(u));
    case 5:
        return Quotient(Finite(x + a, ok), u, ok);
    case 6:
        // log(|u|) has no value at 0, so u = 0 fails and is kept.
        if (u == 0.0) {
            ok = false;
            return u;
        }
        return Finite(a * std::log(std::fabs(u)), ok);
    case 7:
        return Finite(Finite(std::exp(u), ok) * a, ok);
    case 8:
        return Finite(std::sin(u) * a, ok);
    case 9: {
        const double b = p[nPar];
        return Finite(Finite(a * Finite(std::exp(Finite(-b * x, ok)), ok), ok) * std::sin(u), ok);
    }
    // Outer form 1, and any number outside 2..9, return u unchanged.
    default:
        return u;
    }
}

}  // namespace

double EvalModel(RunState& state, double x, const PlainNotice& notice)
{
    // ErrFlag is reset first, so it reflects only this evaluation.
    state.ErrFlag = kErrOk;
    bool ok = true;
    const double u = InnerForm(state, x, notice, ok);
    const double f = OuterForm(state, x, u, ok);
    if (!ok) state.ErrFlag = kErrFail;
    return f;
}
