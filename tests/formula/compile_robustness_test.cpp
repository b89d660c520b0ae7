/*
 * Compiles ten thousand random expressions and requires each compile to report only success (0) or
 * failure (-1). Every successful compile must pass WellFormed, which walks the instruction stream
 * as an evaluator would. It checks bounds before each read, so a faulty code gives a named failure
 * instead of a crash. The fixed seed makes every run draw the same expressions.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/compile_definition.h"

namespace {

// Checks that a compiled formula can be walked safely: every slot inside the
// work array, every name index inside the value table, one end instruction
// and it last; and that it is the whole expression: every operand slot is
// read by some instruction.
::testing::AssertionResult WellFormed(const CmpFormula& cmp)
{
    // One slot per index from 0 to CmpLastSlot: a last slot of 2 means three slots and a slot map
    // of three entries.
    const std::size_t slots = static_cast<std::size_t>(cmp.CmpLastSlot) + 1;
    if (cmp.CmpSlotMap.size() != slots) return ::testing::AssertionFailure() << "slot map size";
    for (auto name : cmp.CmpSlotMap)
        if (name == 0 || name >= cmp.CmpValues.size()) return ::testing::AssertionFailure() << "name index";
    const auto& code = cmp.CmpCode;
    std::vector<bool> used(slots, false);
    std::size_t p = 0;
    while (p < code.size()) {
        const int op = code[p];
        std::size_t length = kOperatorLength;
        std::size_t first = p + 1;
        std::size_t count = 2;
        // A call's second word is its argument count, and its length follows from that count. The
        // end instruction is walked here too, as {kEnd, 1, slot}, and its count is checked below.
        if (op >= kFunctionBase) {
            if (p + 1 >= code.size()) return ::testing::AssertionFailure() << "truncated call";
            count = code[p + 1];
            length = static_cast<std::size_t>(CallLength(code[p + 1]));
            first = p + 2;
            if (count == 0) return ::testing::AssertionFailure() << "call without arguments";
        } else if (op < kOpPow || op > kOpSub) {
            return ::testing::AssertionFailure() << "opcode " << op;
        }
        // Checked before the operand loop, so a cut-short instruction never reads past the code.
        if (p + length > code.size()) return ::testing::AssertionFailure() << "truncated instruction";
        for (std::size_t i = 0; i < count; ++i) {
            if (code[first + i] >= slots) return ::testing::AssertionFailure() << "slot out of range";
            used[code[first + i]] = true;
        }
        if (op == kEnd) {
            if (p + length != code.size()) return ::testing::AssertionFailure() << "end not last";
            if (count != 1) return ::testing::AssertionFailure() << "end with several items";
            // Every slot must be read by some instruction, or part of the expression would be
            // lost.
            for (std::size_t k = 0; k < slots; ++k)
                if (!used[k]) return ::testing::AssertionFailure() << "slot " << k << " never read";
            return ::testing::AssertionSuccess();
        }
        if (op >= kFunctionBase && op > kFunctionBase + 31) return ::testing::AssertionFailure() << "function";
        p += length;
    }
    // The loop ran off the end of the code without meeting an end instruction.
    return ::testing::AssertionFailure() << "no end instruction";
}

TEST(CompileRobustness, RandomExpressionsNeverCrashAndValidOnesAreWellFormed)
{
    // Repeated characters are drawn more often.
    const std::string alphabet = "xxaa1122..eE++--**//^^(((()))),,#@ SINQRUMLOG_P";
    std::mt19937 random(12345);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    // Lengths run from 0 to 24, so the empty expression is tried too.
    std::uniform_int_distribution<int> length(0, 24);
    int valid = 0;
    for (int trial = 0; trial < 10000; ++trial) {
        std::string expression;
        for (int n = length(random); n > 0; --n) expression += alphabet[letter(random)];
        CmpFormula cmp;
        cmp.FlgList = true;
        int flag = -1;
        CompileDefinition(cmp, "y@x@a@ @" + expression, flag);
        ASSERT_TRUE(flag == 0 || flag == -1) << expression;
        if (flag != 0) continue;
        ++valid;
        ASSERT_TRUE(WellFormed(cmp)) << expression;
    }
    // More than 30 valid compiles keep the well-formedness check from passing on almost nothing.
    EXPECT_GT(valid, 30);
}

}  // namespace
