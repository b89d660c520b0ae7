// Formulas compiled and then evaluated: the evaluator over the compiler's
// real code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formula/cmp_formula.h"
#include "formula/compile_definition.h"
#include "formula/eval_code.h"

namespace {

struct Result {
    double Value;
    int Flag;
};

// Compiles "y@x@a,b,c@ @" + expression and evaluates it at x with
// a = 2, b = 4, c = 0.5.
Result EvalAt(const std::string& expression, double x)
{
    CmpFormula cmp;
    int flag = 0;
    CompileDefinition(cmp, "y@x@a,b,c@ @" + expression, flag);
    EXPECT_EQ(flag, 0) << expression;
    SizeWork(cmp);
    cmp.CmpValues[1] = x;
    cmp.CmpValues[2] = 2;
    cmp.CmpValues[3] = 4;
    cmp.CmpValues[4] = 0.5;
    RefillWork(cmp);
    const double v = EvalCode(cmp.CmpCode, cmp.CmpWork, flag, {});
    return {v, flag};
}

TEST(CompiledEval, Values)
{
    struct Case {
        const char* Expression;
        double X, Expected;
    };
    const Case cases[] = {
        {"a*EXP(-x/b)+c", 1, 2 * std::exp(-0.25) + 0.5},
        {"a*exp(-(x-b)^2/(2*c^2))", 3, 2 * std::exp(-2.0)},
        {"1+x*(2+x*(3+x*(4+x*5)))", 2, 129},
        {"2^3^2", 0, 64},
        {"-2^2", 0, -4},
        {"x^(-2)", 4, 0.0625},
        {"SUM(1,2,3,4,5)", 0, 15},
        {"AVG(a,b)", 0, 3},
        {"STD(x,x,x)", 0.1, 0},
        {"GAM(x)", 5, 24},
        {"ASIN(x)+ACOS(x)", 0.3, 3.1415926 / 2},
        {"D_P(0,0)+D_P(3,0)+C_P(x,0)", 2, 2},
        {"C_B(0,b,c)", 0, std::pow(0.5, 4)},
        {"INT(-x)", 2.5, -3},
        {"SGN(x)", 0, 1},
    };
    for (const Case& c : cases) {
        const Result r = EvalAt(c.Expression, c.X);
        EXPECT_NEAR(r.Value, c.Expected, 1e-12) << c.Expression;
        EXPECT_EQ(r.Flag, 0) << c.Expression;
    }
}

// A failing step sets the flag; the value returned after it has no meaning,
// but the steps after it ran.
TEST(CompiledEval, FailuresSetTheFlag)
{
    for (const char* expression : {"LOG(x-x)+a", "SQR(-x)*b", "x/(a-2)", "EXP(x*1000)", "STD(x)", "(-x)^c",
                                   "C_X2(x,0)", "LNGAM(0*x)", "D_N(x,a,0)"}) {
        EXPECT_EQ(EvalAt(expression, 1).Flag, -1) << expression;
    }
    // LOG(0) keeps its slot (the literal 0), so the sum that follows still
    // runs and adds a.
    EXPECT_EQ(EvalAt("LOG(0)+a", 1).Value, 2);
}

}  // namespace
