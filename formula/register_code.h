#pragma once
// The register form of a compiled formula: the same steps as the code, with
// every operand resolved once, when the formula is compiled, to where its
// value lies during an evaluation.
//
// The code reads its operands from the work array, so the work array must be
// refilled from the value table through the slot map before every
// evaluation, although most slots are read once before they are overwritten.
// The register form reads them where they are instead: a slot's value is its
// value table entry until a step first writes the slot, and the slot's
// temporary from then on. A failing step copies its first operand (the
// target slot's old value) into the target's temporary, so the form keeps
// the semantics of the code exactly: results, flag and kept values alike.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "formula/instruction.h"
#include "formula/plain_notice.h"

// An entry names where a value lies: the value table's entry i, or with
// kTemporary set, the temporary of slot i.
constexpr std::uint16_t kTemporary = 0x8000;

// What a step computes. A power whose exponent is a constant 2, 3 or 4 is
// lowered to the multiplications that the power operator takes for it; EXP,
// the function of exponential and peak models, has a step of its own.
enum class StepKind : std::uint8_t { Pow, Square, Cube, Fourth, Mul, Div, Add, Sub, Exp, Elementary, Call };

struct RegisterStep {
    StepKind Kind;
    std::uint8_t Function;  // the built-in's index, for Elementary and Call
    std::uint8_t Count;  // the number of arguments, for Call
    std::uint8_t Target;  // the slot whose temporary the step writes
    std::uint16_t A;  // the entry of the first operand or argument
    std::uint16_t B;  // the entry of the second operand; for Call, the
                      // position of the further arguments in MoreArgs
};

struct RegisterCode {
    std::vector<RegisterStep> Steps;
    std::vector<std::uint16_t> MoreArgs;  // entries of the 2nd to nth arguments
    std::vector<double> Temporaries;  // one per operand slot
    std::size_t ValueCount = 0;  // the entries of the value table
    std::uint16_t Result = 0;  // the entry of the end instruction's slot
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
