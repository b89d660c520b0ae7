// The register form against the plain walk of the code: the same value, bit
// for bit, and the same flag, on formulas with failing steps and with
// built-ins of several arguments.
#include "formula/eval_formula.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "formula/compile_definition.h"
#include "formula/eval_code.h"

namespace {

struct Outcome {
    double Value;
    int Flag;
};

// Refilling the work array and walking the code, as the plain evaluator does.
Outcome PlainWalk(CmpFormula& cmp)
{
    Outcome r{0, 1234};
    RefillWork(cmp);
    r.Value = EvalCode(cmp.CmpCode, cmp.CmpWork, r.Flag, {});
    return r;
}

Outcome Fast(CmpFormula& cmp)
{
    Outcome r{0, 1234};
    r.Value = EvalFormula(cmp, r.Flag, {});
    return r;
}

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

CmpFormula Compiled(const std::string& expression)
{
    CmpFormula cmp;
    int flag = 0;
    CompileDefinition(cmp, "y@x@a,b,c@ @" + expression, flag);
    EXPECT_EQ(flag, 0) << expression;
    SizeWork(cmp);
    cmp.CmpValues[2] = 2;
    cmp.CmpValues[3] = 4;
    cmp.CmpValues[4] = 0.5;
    return cmp;
}

// Each formula is evaluated over the same compiled formula at x after x, so
// that what one evaluation leaves behind (a failing one included) could
// spoil the next.
TEST(EvalFormula, SameValueAndFlagAsThePlainWalk)
{
    const char* const expressions[] = {
        "a*EXP(-x/b)+c",
        "a*EXP(-(x-b)^2/(2*c^2))",
        "a+b*x+c*x^2+a*x^3+b*x^4",
        "1+x*(2+x*(3+x*(4+x*5)))",
        "x^b+x^c+2^x^2+x^(-2)+x^2.5",
        "x/(a-2)+c",  // division by zero: x keeps its value
        "(x-b)/(x-b)*a",  // zero by zero at x = b
        "SQR(x-b)*c+a",  // the square root of a negative number
        "EXP(x*1000)+a",  // overflow
        "x^4*1e300+c",  // overflow of a power taken by multiplication
        "LOG(x-x)+a",
        "LOG(x)-LOG(-x)",
        "(-x)^c+b",  // a negative number to a fractional power
        "SUM(x,a,b,c)*AVG(x,a)",
        "STD(x,a,b)+STD(x,x,x)",
        "STD(x)+a",  // one argument
        "SUM(x/0,a,x)+1",
        "AVG(SQR(x),SQR(-x),c)",
        "D_N(x,a,b)+C_N(x,a,c)+D_B(a,b,c)",
        "C_X2(x,0)+D_T(x,b)",
        "ASIN(x)+ACOS(x)+INT(x)+SGN(x)+ABS(x)",
        "TAN(x)*SIN(x)/COS(x)+ATAN(x)",
        "GAM(x)+LNGAM(x)",
        "x",
        "-x",
        "2",
        "x^5*a+x^3",
        // A failing step whose value a later step would turn finite: the
        // overflow, the division by zero or the logarithm of 0 must still
        // set the flag, and the later step must see the kept value.
        "EXP(-(x*1e300)*1e300)+a",
        "a/(x*1e300*1e300)+c",
        "ATAN(x*1e300*1e300)+ASIN(x/0)-ACOS(LOG(x-x))",
        "SGN(LOG(x-x))*b",
        "(x*1e300*1e300)^0+1^LOG(x-x)+x^(-(x*1e300)*1e300)",
        "SQR(x*1e300*1e300)*0+a",
    };
    const double xs[] = {-2, 0, 0.5, 1, 3, 4, 1e200, -1e300, 2, 0.25};
    for (const char* expression : expressions) {
        CmpFormula cmp = Compiled(expression);
        ASSERT_TRUE(cmp.CmpRegisters.Valid) << expression;
        for (double x : xs) {
            cmp.CmpValues[1] = x;
            const Outcome fast = Fast(cmp);
            const Outcome plain = PlainWalk(cmp);
            EXPECT_EQ(Bits(fast.Value), Bits(plain.Value)) << expression << " at " << x << ": " << fast.Value
                                                          << " against " << plain.Value;
            EXPECT_EQ(fast.Flag, plain.Flag) << expression << " at " << x;
        }
    }
}

// The failing step's target keeps its old value, in the register form too:
// LOG(0) leaves the literal 0, x/0 and EXP(1000) leave x.
TEST(EvalFormula, FailingStepKeepsItsTargetAndGoesOn)
{
    struct Case {
        const char* Expression;
        double X, Expected;
    };
    const Case cases[] = {{"LOG(0)+a", 1, 2}, {"x/(a-2)+c", 3, 3.5}, {"SQR(-x)*b+c", 4, -15.5},
                          {"STD(x)+c", 7, 7.5}, {"EXP(x)+a", 1000, 1002}};
    for (const Case& c : cases) {
        CmpFormula cmp = Compiled(c.Expression);
        cmp.CmpValues[1] = c.X;
        const Outcome r = Fast(cmp);
        EXPECT_EQ(r.Value, c.Expected) << c.Expression;
        EXPECT_EQ(r.Flag, -1) << c.Expression;
    }
}

// A formula the compiler did not lower (here one built by hand) is still
// evaluated, by refilling the work array and walking the code; the caller
// never refills.
TEST(EvalFormula, WithoutTheRegisterFormTheCodeIsWalked)
{
    CmpFormula cmp;
    cmp.CmpCode = {kOpMul, 0, 1, kEnd, 1, 0};
    cmp.CmpSlotMap = {1, 1};
    cmp.CmpValues = {0, 3};
    cmp.CmpLastSlot = 1;
    int flag = 1;
    EXPECT_EQ(EvalFormula(cmp, flag, {}), 9);
    EXPECT_EQ(EvalFormula(cmp, flag, {}), 9);
    EXPECT_EQ(flag, 0);
}

// Codes the plain walk refuses to run to their end are not lowered.
TEST(EvalFormula, CodesThatDoNotFitAreNotLowered)
{
    const std::vector<std::uint8_t> slotMap = {1, 2};
    const std::vector<double> values = {0, 1, 2};
    const Code misfits[] = {{kOpAdd, 0, 5, kEnd, 1, 0}, {12, 1, 9, kEnd, 1, 0}, {kEnd, 1, 3}, {kOpAdd, 0},
                            {23, 3, 0, 1},             {kEnd, 0},              {7, 0, 1, kEnd, 1, 0},
                            {50, 1, 0, kEnd, 1, 0},    {kOpAdd, 0, 1}};
    for (const Code& code : misfits) EXPECT_FALSE(LowerCode(code, slotMap, values, 3).Valid);
    EXPECT_FALSE(LowerCode({kEnd, 1, 0}, {1, 7}, values, 3).Valid);
    EXPECT_TRUE(LowerCode({kOpAdd, 0, 1, kEnd, 1, 0}, slotMap, values, 3).Valid);
}

// A failing special function shows its message once per evaluation.
TEST(EvalFormula, NoticeIsShownOncePerFailure)
{
    CmpFormula cmp = Compiled("C_P(x,a)+b");
    cmp.CmpValues[1] = 3;
    cmp.CmpValues[2] = std::numeric_limits<double>::quiet_NaN();
    int flag = 0;
    int boxes = 0;
    const double v = EvalFormula(cmp, flag, [&boxes](const std::string&, const std::string&) { ++boxes; });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(v, 7);
}

}  // namespace
