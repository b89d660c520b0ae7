/*
 * Tests the evaluator of composed models. Every built-in pair of an inner form g and an outer form
 * f is checked against hand-written formulas and against the composed formula text, compiled and
 * evaluated by the general formula engine. Further tests force failing steps and check that
 * ErrFlag goes to -1 and back to 0. Others cover the user-defined inner form and the blanks in the
 * composed text. Each test starts from StartedState and picks the model with ChooseModel, after
 * which the parameter count and names match that pair.
 */
#include "analysis/eval_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/composed_formula_text.h"
#include "formula/compile_definition.h"
#include "formula/eval_formula.h"
#include "formula/close_to.h"
#include "model_fixture.h"
#include "shell/trim_blanks.h"

namespace {

// The inner forms with their parameters p[1..3], and the outer forms with
// A and B, written out by hand.
using Inner = std::function<double(double x, const std::vector<double>& p)>;
using Outer = std::function<double(double x, double u, double a, double b)>;

const Inner kInner[] = {
    [](double, const std::vector<double>& p) { return p[1]; },
    [](double x, const std::vector<double>& p) { return p[1] * x + p[2]; },
    [](double x, const std::vector<double>& p) { return p[1] * x * x + p[2] * x + p[3]; },
    [](double x, const std::vector<double>& p) { return (std::pow(x - p[1], 2) + p[2]) / p[3]; },
    [](double x, const std::vector<double>& p) {
        return p[1] / (std::pow(x * x - p[2] * p[2], 2) + std::pow(p[3] * x, 2));
    },
};
// Parameter counts of the five inner forms, in order.
const int kInnerParams[] = {1, 2, 3, 3, 3};

const Outer kOuter[] = {
    [](double, double u, double, double) { return u; },
    [](double, double u, double, double) { return u * u; },
    [](double, double u, double, double) { return 1 / u; },
    [](double, double u, double, double) { return std::sqrt(std::fabs(u)); },
    [](double x, double u, double a, double) { return (x + a) / u; },
    [](double, double u, double a, double) { return a * std::log(std::fabs(u)); },
    [](double, double u, double a, double) { return a * std::exp(u); },
    [](double, double u, double a, double) { return a * std::sin(u); },
    [](double x, double u, double a, double b) { return a * std::exp(-b * x) * std::sin(u); },
};
// How many of A and B each outer form uses: none, A alone, or A and B.
const int kOuterParams[] = {0, 0, 0, 0, 1, 1, 1, 1, 2};

// Inner parameters that make u positive and negative at the x values below.
const std::vector<double> kPositive[] = {{0, 2}, {0, 1.5, 0.5}, {0, 1, 0.2, 0.3}, {0, 0.5, 0.3, 2}, {0, 2, 1.2, 0.7}};
// Element 0 of each vector is unused, since parameters count from 1. For g=2 at x=0.7, the
// positive set gives 1.5*0.7+0.5 = 1.55 and the negative set -1.55.
const std::vector<double> kNegative[] = {
    {0, -2}, {0, -1.5, -0.5}, {0, -1, -0.2, -0.3}, {0, 0.5, 0.3, -2}, {0, -2, 1.2, 0.7}};
const double kXs[] = {0.7, 1.9};
constexpr double kA = 1.3;
constexpr double kB = 0.4;

// Sets the model's parameters: the inner ones, then A and B.
void SetParameters(RunState& state, int g, int f, const std::vector<double>& inner)
{
    std::vector<double>& p = state.Par.ParVal;
    // Inner parameters fill p[1] up to p[count for g].
    for (int i = 1; i <= kInnerParams[g - 1]; ++i) p[static_cast<std::size_t>(i)] = inner[static_cast<std::size_t>(i)];
    const auto n = static_cast<std::size_t>(state.Par.NPar);
    // A and B are the last parameters. With g=3 and f=9, NPar is 5: p[1..3] are inner, p[4] is A
    // and p[5] is B.
    if (kOuterParams[f - 1] == 1) p[n] = kA;
    if (kOuterParams[f - 1] == 2) {
        p[n - 1] = kA;
        p[n] = kB;
    }
}

// The composed formula text compiled with the model's parameter names and
// evaluated at x.
double EvalFormulaText(RunState& state, double x, int& flag)
{
    const std::string text = ComposedFormulaText(state.Cat, state.Mod);
    std::string list;
    // ParNames holds names in five-character fields, the first two being y and x. Parameters
    // therefore start at offset 10 and are joined with commas, as in k,w,A,B.
    for (std::size_t at = 10; at + 5 <= state.Par.ParNames.size(); at += 5)
        list += (list.empty() ? "" : ",") + TrimBlanks(state.Par.ParNames.substr(at, 5));
    CmpFormula cmp;
    flag = 0;
    // The definition is the result, the variable, the parameter list, a blank field and then the
    // formula, all separated by @; a compile failure returns NAN.
    CompileDefinition(cmp, "y@x@" + list + "@ @" + text, flag);
    if (flag != 0) return NAN;
    // Slot 1 holds x, and parameter p goes in slot p+1.
    cmp.CmpValues[1] = x;
    for (int p = 1; p <= state.Par.NPar; ++p) cmp.CmpValues[static_cast<std::size_t>(p) + 1] = state.Par.ParVal[static_cast<std::size_t>(p)];
    return EvalFormula(cmp, flag, {});
}

TEST(EvalModel, EveryBuiltInPairMatchesItsFormulaAndItsFormulaText)
{
    // 5 inner forms times 9 outer forms, two parameter sets and two x values make 180 evaluations,
    // each compared both ways.
    for (int g = 1; g <= 5; ++g) {
        for (int f = 1; f <= 9; ++f) {
            for (const auto* inner : {&kPositive[g - 1], &kNegative[g - 1]}) {
                for (double x : kXs) {
                    RunState state = StartedState();
                    MenuState menus;
                    ChooseModel(state, menus, g, f);
                    SetParameters(state, g, f, *inner);
                    const std::string where = "g=" + std::to_string(g) + " f=" + std::to_string(f) +
                                              " x=" + std::to_string(x) + " u " +
                                              (inner == &kPositive[g - 1] ? "> 0" : "< 0");
                    const double u = kInner[g - 1](x, *inner);
                    const double expected = kOuter[f - 1](x, u, kA, kB);
                    const double value = EvalModel(state, x);
                    EXPECT_EQ(state.ErrFlag, 0) << where;
                    EXPECT_TRUE(CloseTo(value, expected, 1e-13, 1e-15)) << where;
                    int flag = 0;
                    const double fromText = EvalFormulaText(state, x, flag);
                    EXPECT_EQ(flag, 0) << where;
                    EXPECT_TRUE(CloseTo(fromText, value, 1e-13, 1e-15)) << where;
                }
            }
        }
    }
}

TEST(EvalModel, FailingStepsSetTheErrorFlag)
{
    struct Case {
        const char* what;
        int g, f;
        std::vector<double> par;  // all the model's parameters from 1
        double x;
    };
    // For (x+A)/u, u = 1*2-2 = 0 at x=2. For exp(-Bx), B=-1000 at x=1 gives exp(1000).
    const Case cases[] = {
        {"1/u with u = 0", 1, 3, {0, 0}, 1},
        {"(x+A)/u with u = 0", 2, 5, {0, 1, -2, 1}, 2},
        {"g divides by b = 0", 4, 1, {0, 1, 1, 0}, 2},
        {"g's denominator is 0", 5, 1, {0, 1, 2, 0}, 2},
        {"g's denominator overflows: a/inf is no value", 5, 1, {0, 1, 1, 1}, 1e200},
        {"1/u with an infinite u", 3, 3, {0, 1e308, 0, 0}, 1e10},
        {"ln of 0", 2, 6, {0, 1, -2, 1}, 2},
        {"u squared overflows", 1, 2, {0, 1e200}, 0},
        {"exp(u) overflows", 1, 7, {0, 1000, 1}, 0},
        {"exp(-Bx) overflows", 1, 9, {0, 1, 1, -1000}, 1},
        {"a parameter that is not finite", 2, 1, {0, INFINITY, 1}, 0},
    };
    for (const Case& c : cases) {
        RunState state = StartedState();
        MenuState menus;
        ChooseModel(state, menus, c.g, c.f);
        // Each case lists every parameter from index 1, so its size is NPar+1.
        ASSERT_EQ(state.Par.NPar + 1, static_cast<int>(c.par.size())) << c.what;
        state.Par.ParVal = c.par;
        EvalModel(state, c.x);
        EXPECT_EQ(state.ErrFlag, -1) << c.what;
        // The next good evaluation clears the flag again.
        state.Par.ParVal.assign(c.par.size(), 1.0);
        EvalModel(state, 0.5);
        EXPECT_EQ(state.ErrFlag, 0) << c.what;
    }
}

TEST(EvalModel, UserFunctionTakesXFirstThenItsParametersThenAAndB)
{
    RunState state = StartedState();
    // The user entry becomes inner form 6, with parameters k and w.
    AppendUserEntry(state.Cat, "peak", "k,w", "k*SIN(w*x)");
    MenuState menus;
    ChooseModel(state, menus, 6, 9);
    EXPECT_EQ(state.Par.ParNames, "    y    x    k    w    A    B");
    // k=2, w=0.5, A=3 and B=0.25.
    state.Par.ParVal = {0, 2, 0.5, 3, 0.25};
    const double x = 1.2;
    EXPECT_TRUE(CloseTo(EvalModel(state, x), 3 * std::exp(-0.25 * x) * std::sin(2 * std::sin(0.5 * x)), 1e-14));
    EXPECT_EQ(state.ErrFlag, 0);

    // B=-1000 at x=1.2 needs exp(1200), which overflows.
    state.Par.ParVal = {0, 2, 0.5, 3, -1000};
    EvalModel(state, x);
    EXPECT_EQ(state.ErrFlag, -1);
}

TEST(EvalModel, UserFunctionFailureInsideTheFormulaSetsTheFlag)
{
    RunState state = StartedState();
    AppendUserEntry(state.Cat, "log", "k", "LOG(k*x)");
    MenuState menus;
    ChooseModel(state, menus, 6, 1);
    // k=-1 makes the formula take LOG(-2), which fails inside it.
    state.Par.ParVal = {0, -1};
    EvalModel(state, 2);
    EXPECT_EQ(state.ErrFlag, -1);
    state.Par.ParVal = {0, 1};
    EXPECT_TRUE(CloseTo(EvalModel(state, 2), std::log(2.0), 1e-15));
    EXPECT_EQ(state.ErrFlag, 0);
}

TEST(ComposedFormulaText, KeepsBlanksInFunFormulaOnly)
{
    RunState state = StartedState();
    MenuState menus;
    ChooseModel(state, menus, 2, 2);
    // The composed text drops the blanks that FunFormula keeps.
    EXPECT_EQ(ComposedFormulaText(state.Cat, state.Mod), "(b*x+c)^2");
    EXPECT_EQ(state.Mod.FunFormula, "(b*x+c) ^ 2");
    ChooseModel(state, menus, 4, 4);
    // Outer form 4 wraps the inner text in SQR(ABS(...)), and outer form 6 in A*LOG(ABS(...)).
    EXPECT_EQ(ComposedFormulaText(state.Cat, state.Mod), "SQR(ABS(((x-m)^2+a)/b))");
    ChooseModel(state, menus, 1, 6);
    EXPECT_EQ(ComposedFormulaText(state.Cat, state.Mod), "A*LOG(ABS(c))");
}

}  // namespace
