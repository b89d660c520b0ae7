#pragma once
// The register form of a compiled formula: the same steps as the code, with
// every operand resolved once, when the formula is compiled, to where its
// value lies during an evaluation.
//
// The code reads its operands from the work array, so the work array must be
// refilled from the value table through the slot map before every
// evaluation, although most slots are read once before they are overwritten.
// The register form reads them where they are instead. Its registers are one
// array: a copy of the value table, then one temporary per operand slot. A
// slot's value is its value table entry until a step first writes the slot,
// and the slot's temporary from then on, so every operand is one index. The
// result of the step before is also held apart from the array, and a step
// that reads it says so in its kind: most steps read it, and reading it back
// from the array would wait for the store.
//
// Two walks run the steps (register_walk.cpp). The checked walk tests every result, as the code
// does: a failing step copies its first operand (the target slot's old value)
// into the target's temporary, so the form keeps the semantics of the code
// exactly, results, flag and kept values alike. The quick walk tests nothing
// but the end value and the operands of the steps that can turn a value that
// is not finite into a finite one (a division by an infinity, a power, EXP,
// ASIN, ACOS, ATAN, SGN). Every other step gives a value that is not finite
// when an operand is not, and every result is read by a later step or is the
// end value, so a failure anywhere shows at one of those tests; then the
// checked walk runs from the start and gives the exact outcome. Formulas
// with functions of several arguments or of the statistical kinds, whose
// steps may show a message, and codes with results that nothing reads, take
// the checked walk alone.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/instruction.h"
#include "formula/plain_notice.h"

// The operand entry that names the result of the step before.
constexpr std::uint16_t kLastResult = 0xFFFF;

// What a step computes. The four operators come in three kinds each: both
// operands in the registers, the first one the step before's result (...1)
// or the second one (...2). A power whose exponent is a constant 2 to 5 is
// lowered to the multiplications that the power operator takes for it. The
// elementary functions have a kind each; Call is every other function.
enum class StepKind : std::uint8_t {
    Add, Add1, Add2, Sub, Sub1, Sub2, Mul, Mul1, Mul2, Div, Div1, Div2,
    Pow, Square, Cube, Fourth, Fifth,
    Abs, Sqr, Exp, Log, Asin, Acos, Atan, Sin, Cos, Tan, Sgn, Int,
    Call
};

struct RegisterStep {
    StepKind Kind;
    std::uint8_t Function;  // the built-in's index, for Call
    std::uint8_t Count;  // the number of arguments, for Call
    std::uint16_t Target;  // the register of the target slot's temporary
    std::uint16_t A;  // the register of the first operand or argument, or kLastResult
    std::uint16_t B;  // the register of the second operand, or kLastResult;
                      // for Call, the position of the further arguments in MoreArgs
};

struct RegisterCode {
    std::vector<RegisterStep> Steps;
    std::vector<std::uint16_t> MoreArgs;  // registers of the 2nd to nth arguments
    std::vector<double> Registers;  // the value table's copy, then the temporaries
    std::size_t ValueCount = 0;  // the entries of the value table
    std::vector<std::uint16_t> Inputs;  // the entries of the variables and parameters that steps read
    std::uint16_t Result = 0;  // the register of the end instruction's slot, or kLastResult
    bool Quick = false;  // the quick walk may run first
    bool Valid = false;  // false when the code could not be lowered
};

// Lowers code over the slot map into the register form, for the value table
// values whose entries from firstConstant on hold the constants and literals
// fixed by the compile. A code that the evaluator would not run to its end
// as written (it does not fit the slot map or the value table, lacks its end
// instruction or holds an unknown code) gives a form that is not valid.
RegisterCode LowerCode(const Code& code, const std::vector<std::uint8_t>& slotMap, const std::vector<double>& values,
                       std::size_t firstConstant);

// Runs a valid register form over the value table values (form.ValueCount
// entries, the constants unchanged since the lowering) and returns the
// formula's value, with errFlag and notice as for EvalCode.
double EvalRegisters(RegisterCode& form, const double* values, int& errFlag, const PlainNotice& notice);
