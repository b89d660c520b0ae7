/*
 * Checks a token string in one left-to-right pass. It keeps three things: the set of characters
 * allowed next, a stack with one entry per open parenthesis, and whether the next "(" opens a
 * function call. A "#" or "@" token takes kTokenCodeLength characters, and every other token takes
 * one. The first fault ends the pass, sets flag to -1 and writes the bad-expression line to log,
 * with the listing switch taken from the flag's value on entry.
 */
#include "formula/syntax_check.h"

#include <vector>

#include "formula/compile_listing.h"
#include "formula/expression_tokens.h"
#include "formula/instruction.h"

namespace {

constexpr std::string_view kAfterOpen = "#@(";
constexpr std::string_view kAfterOperand = ")-+*/^,";
constexpr std::string_view kAfterOperator = "(#@";
constexpr std::string_view kAfterFunction = "(";

}  // namespace

void CheckSyntax(std::string_view tokens, int& flag, std::string& log)
{
    // The incoming flag only chooses listing; it is reset so that a success leaves 0.
    const bool listing = flag == -1;
    flag = 0;
    const std::string endCode = FunctionToken(kEndFunction);
    // One entry per open parenthesis: whether it opens a function call.
    std::vector<bool> open;
    bool callPending = false;
    // Starting in the after-operator state means the string must begin with "(", "#" or "@".
    std::string_view state = kAfterOperator;
    std::size_t at = 0;
    bool ok = true;
    while (ok && at < tokens.size()) {
        const char c = tokens[at];
        if (state.find(c) == std::string_view::npos) {
            ok = false;
            break;
        }
        switch (c) {
        case '(':
            open.push_back(callPending);
            callPending = false;
            state = kAfterOpen;
            ++at;
            break;
        case ')':
            // The first "(" encloses the whole expression: once it is closed
            // nothing may follow, or "x)+(x" would compile to x alone.
            ok = !open.empty();
            if (ok) open.pop_back();
            if (open.empty() && at + 1 < tokens.size()) ok = false;
            state = kAfterOperand;
            ++at;
            break;
        case '#':
            // Only a function code other than the end code marks the next "(" as a call, where a
            // "," is then accepted.
            callPending = tokens.substr(at, kTokenCodeLength) != endCode;
            state = kAfterFunction;
            at += kTokenCodeLength;
            break;
        case '@':
            state = kAfterOperand;
            at += kTokenCodeLength;
            break;
        case ',':
            // The top stack entry must be a call: a comma inside f(x, y) passes, but one inside a
            // plain (x, y) fails.
            ok = !open.empty() && open.back();
            state = kAfterOperator;
            ++at;
            break;
        default:
            state = kAfterOperator;
            ++at;
            break;
        }
    }
    // Input is accepted only when every parenthesis is closed; an empty string passes and leaves
    // flag at 0.
    if (ok && open.empty()) return;
    flag = -1;
    ListLine(log, listing, kBadExpressionLine);
}
