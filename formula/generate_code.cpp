/*
 * Turns a checked token string into instruction bytes by reducing the innermost parenthesized
 * group again and again. Each group is split at its commas, each argument is collapsed to one
 * operand code by emitting operator instructions, and the group is replaced in tokens by its first
 * argument's code. If the group is a call, a function instruction is emitted first. tokens is
 * consumed in place and code starts empty.
 */
#include "formula/generate_code.h"

#include <vector>

#include "formula/builtin_table.h"
#include "formula/compile_listing.h"
#include "formula/expression_tokens.h"

namespace {

// Reads the two-digit slot or function number of a token code, so "@@07" read at 2 gives 7.
std::uint8_t TwoDigitsAt(std::string_view text, std::size_t at)
{
    return static_cast<std::uint8_t>((text[at] - '0') * 10 + (text[at + 1] - '0'));
}

// Appends one instruction per operator of the pair (first, second) in
// argument, leftmost first, and leaves the left operand for each result.
void ReducePass(std::string& argument, char first, std::uint8_t firstOp, char second, std::uint8_t secondOp,
                Code& code)
{
    const char pair[] = {first, second, '\0'};
    std::size_t at;
    while ((at = argument.find_first_of(pair)) != std::string::npos) {
        code.push_back(argument[at] == first ? firstOp : secondOp);
        code.push_back(TwoDigitsAt(argument, at - 2));
        code.push_back(TwoDigitsAt(argument, at + 3));
        // The operator stands between two 4-character operand codes: the left code's digits sit at
        // at-2 and at-1, the right code's at at+3 and at+4. Erasing the operator and the right
        // code leaves the left code standing for the result, so "@@01-@@02+@@03" emits 5 1 2, then
        // 4 1 3.
        argument.erase(at, 1 + kTokenCodeLength);
    }
}

// The group split at its commas, each argument reduced to one operand code.
std::vector<std::string> ReduceGroup(std::string_view group, Code& code)
{
    std::vector<std::string> arguments;
    std::size_t start = 0;
    while (true) {
        const auto comma = group.find(',', start);
        std::string argument(group.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        // Precedence comes from the order of the passes alone. Taking the leftmost operator each
        // time makes every level left-associative, "^" included.
        ReducePass(argument, '^', kOpPow, '^', kOpPow, code);
        ReducePass(argument, '*', kOpMul, '/', kOpDiv, code);
        ReducePass(argument, '+', kOpAdd, '-', kOpSub, code);
        arguments.push_back(std::move(argument));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return arguments;
}

}  // namespace

void GenerateCode(std::string& tokens, Code& code, int& flag, std::string& log)
{
    const bool listing = flag == -1;
    flag = 0;
    code.clear();
    std::size_t close;
    // The first ")" always closes an innermost group, and the nearest "(" before it opens that
    // group, so arguments are reduced before anything that uses them.
    while ((close = tokens.find(')')) != std::string::npos) {
        const std::size_t open = tokens.rfind('(', close);
        const auto arguments = ReduceGroup(std::string_view(tokens).substr(open + 1, close - open - 1), code);
        // A function code "##ff" stands right before its call's "(", so two '#' four and three
        // places back mark a call.
        const bool call = open >= kTokenCodeLength && tokens[open - kTokenCodeLength] == '#' && tokens[open - 3] == '#';
        if (!call) {
            // The syntax check allows commas only inside calls, so a plain
            // group is one argument.
            tokens.replace(open, close - open + 1, arguments.front());
            continue;
        }
        const int f = TwoDigitsAt(tokens, open - 2);
        const int n = static_cast<int>(arguments.size());
        // The end pseudo-function, and an arity of 0, accept any count. A wrong count sets the
        // error but code is still emitted, so every call gets checked.
        if (f != kEndFunction) {
            const int arity = BuiltinArity(f);
            if (arity != 0 && arity != n) {
                flag = -1;
                ListLine(log, listing,
                         "* ERR. " + Str(n) + " Argoment" + (n == 1 ? "o" : "i") + " nella Funzione " +
                             std::string(BuiltinNameSlot(f)) + " Invece di " + Str(arity));
            }
        }
        code.push_back(static_cast<std::uint8_t>(kFunctionBase + f));
        code.push_back(static_cast<std::uint8_t>(n));
        for (const auto& argument : arguments) code.push_back(TwoDigitsAt(argument, 2));
        // For "##98((@@00+@@01)*@@02)" the code becomes 4 0 1, 2 0 2, 108 1 0. The end call
        // encloses everything, so it is reduced last.
        tokens.replace(open - kTokenCodeLength, close - open + 1 + kTokenCodeLength, arguments.front());
    }
}
