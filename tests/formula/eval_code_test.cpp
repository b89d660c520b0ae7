#include "formula/eval_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "formula/cmp_formula.h"

namespace {

struct Evaluation {
    double Value;
    int Flag;
    std::vector<double> Work;
};

Evaluation Eval(const Code& code, std::vector<double> work)
{
    int flag = 1234;  // whatever an earlier evaluation left
    const double v = EvalCode(code, work, flag, {});
    return {v, flag, work};
}

// y@x@a@ @a*SIN(x)+2: slot 0 a, slot 1 x, slot 2 the literal 2.
TEST(EvalCode, WorkedExample)
{
    const Code code = {17, 1, 1, kOpMul, 0, 1, kOpAdd, 0, 2, kEnd, 1, 0};
    const Evaluation r = Eval(code, {3, 0.5, 2});
    EXPECT_DOUBLE_EQ(r.Value, 3 * std::sin(0.5) + 2);
    EXPECT_EQ(r.Flag, 0);
    EXPECT_EQ(r.Work, (std::vector<double>{3 * std::sin(0.5) + 2, std::sin(0.5), 2}));
}

// Every operator, with the result in the left operand's slot.
TEST(EvalCode, Operators)
{
    struct OpCase {
        std::uint8_t Op;
        double A, B, Expected;
    };
    const OpCase cases[] = {{kOpPow, 2, 10, 1024},  {kOpPow, -2, 3, -8},  {kOpPow, 0, 0, 1},
                            {kOpMul, 1.5, -4, -6},  {kOpDiv, 1, 8, 0.125}, {kOpAdd, 0.25, 0.5, 0.75},
                            {kOpSub, 1, 3, -2}};
    for (const OpCase& c : cases) {
        const Evaluation r = Eval({c.Op, 0, 1, kEnd, 1, 0}, {c.A, c.B});
        EXPECT_EQ(r.Value, c.Expected) << int(c.Op) << ": " << c.A << ", " << c.B;
        EXPECT_EQ(r.Flag, 0);
    }
    // 2^3^2 is taken left to right: (2^3)^2.
    EXPECT_EQ(Eval({kOpPow, 0, 1, kOpPow, 0, 2, kEnd, 1, 0}, {2, 3, 2}).Value, 64);
}

// A failing step sets the flag, keeps its target's old value, and the steps
// after it still run.
TEST(EvalCode, FailingStepKeepsItsTargetAndGoesOn)
{
    struct FailCase {
        const char* What;
        Code Step;  // over slots 0 and 1; slot 0 is the target
        double A, B;
    };
    const double nan = std::nan("");
    const FailCase cases[] = {
        {"division by zero", {kOpDiv, 0, 1}, 1, 0},
        {"zero by zero", {kOpDiv, 0, 1}, 0, 0},
        {"negative to a fraction", {kOpPow, 0, 1}, -8, 1.0 / 3},
        {"power overflow", {kOpPow, 0, 1}, 10, 400},
        {"product overflow", {kOpMul, 0, 1}, 1e300, 1e300},
        {"sum overflow", {kOpAdd, 0, 1}, 1.7e308, 1.7e308},
        {"NaN operand", {kOpAdd, 0, 1}, nan, 1},
        {"LOG(0)", {13, 1, 0}, 0, 0},
        {"SQR(-1)", {11, 1, 0}, -1, 0},
        {"EXP overflow", {12, 1, 0}, 1000, 0},
        {"C_X2 with nu = 0", {33, 2, 0, 1}, 1, 0},
        {"STD of one value", {25, 1, 0}, 4, 0},
    };
    for (const FailCase& c : cases) {
        // The failing step, then slot 2 = slot 2 + slot 3, ending on slot 2.
        Code code = c.Step;
        code.insert(code.end(), {kOpAdd, 2, 3, kEnd, 1, 2});
        const Evaluation r = Eval(code, {c.A, c.B, 5, 6});
        EXPECT_EQ(r.Flag, -1) << c.What;
        EXPECT_EQ(r.Value, 11) << c.What;
        EXPECT_TRUE(r.Work[0] == c.A || (std::isnan(c.A) && std::isnan(r.Work[0]))) << c.What;
    }
}

// The flag is cleared when an evaluation starts and stays 0 when nothing fails.
TEST(EvalCode, SucceedingEvaluationClearsTheFlag)
{
    std::vector<double> work = {0, 1};
    int flag = -1;
    EvalCode({13, 1, 0, kEnd, 1, 1}, work, flag, {});
    EXPECT_EQ(flag, -1);
    work = {1, 1};
    EvalCode({13, 1, 0, kEnd, 1, 1}, work, flag, {});
    EXPECT_EQ(flag, 0);
}

// Functions of several arguments take their arguments from the listed slots
// and write into the first one.
TEST(EvalCode, FunctionsOfSeveralArguments)
{
    const Evaluation sum = Eval({23, 4, 3, 0, 2, 1, kEnd, 1, 3}, {1, 2, 3, 4});
    EXPECT_EQ(sum.Value, 10);
    EXPECT_EQ(sum.Work, (std::vector<double>{1, 2, 3, 10}));
    const Evaluation dn = Eval({30, 3, 0, 1, 2, kEnd, 1, 0}, {0, 0, 1});
    EXPECT_DOUBLE_EQ(dn.Value, 0.3989423);
    EXPECT_EQ(dn.Flag, 0);
}

// A bare operand compiles to the end instruction alone.
TEST(EvalCode, BareOperand)
{
    const Evaluation r = Eval({kEnd, 1, 0}, {7.5});
    EXPECT_EQ(r.Value, 7.5);
    EXPECT_EQ(r.Flag, 0);
}

// A code that names slots the work array does not have, or is cut short,
// fails instead of reading or writing outside the array.
TEST(EvalCode, CodeThatDoesNotFitFails)
{
    const Code misfits[] = {{kOpAdd, 0, 5, kEnd, 1, 0}, {12, 1, 9, kEnd, 1, 0}, {kEnd, 1, 3},
                            {kOpAdd, 0}, {23, 3, 0, 1}, {kEnd, 0}};
    for (const Code& code : misfits) EXPECT_EQ(Eval(code, {1, 2}).Flag, -1);
}

// The work array is consumed: a second evaluation over the same array gives a
// different value unless the array is refilled from the value table.
TEST(EvalCode, WorkArrayIsRefilledBeforeEveryEvaluation)
{
    // x*x over x = 3: two slots mapping to name 1.
    CmpFormula cmp;
    cmp.CmpCode = {kOpMul, 0, 1, kEnd, 1, 0};
    cmp.CmpSlotMap = {1, 1};
    cmp.CmpValues = {0, 3};
    cmp.CmpLastSlot = 1;
    SizeWork(cmp);
    int flag = 0;
    RefillWork(cmp);
    EXPECT_EQ(EvalCode(cmp.CmpCode, cmp.CmpWork, flag, {}), 9);
    EXPECT_EQ(EvalCode(cmp.CmpCode, cmp.CmpWork, flag, {}), 27);
    RefillWork(cmp);
    EXPECT_EQ(EvalCode(cmp.CmpCode, cmp.CmpWork, flag, {}), 9);
}

// The incomplete gamma function's message reaches the caller's notice.
TEST(EvalCode, NoticeReachesTheSpecialFunctions)
{
    std::vector<double> work = {3, std::nan("")};
    int flag = 0;
    int boxes = 0;
    EvalCode({29, 2, 0, 1, kEnd, 1, 0}, work, flag, [&boxes](const std::string&, const std::string& title) {
        EXPECT_EQ(title, "D_X2");
        ++boxes;
    });
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(work[0], 3);
}

}  // namespace
