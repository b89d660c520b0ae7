/*
 * Turns an expression into the token string that the syntax check and the code generator read.
 * RewriteExpression wraps the expression in parentheses and turns unary signs into binary ones.
 * ReplaceFunctionNames puts a "##" code before each call's parenthesis. TokenizeExpression
 * replaces each operand with an "@@" slot code, records in SlotMap the name index each slot reads,
 * and appends each literal to the name table.
 */
#include "formula/expression_tokens.h"

#include "formula/builtin_table.h"
#include "formula/compile_listing.h"
#include "formula/name_lists.h"
#include "formula/number_text.h"

namespace {

std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper) c = UpperCaseLetter(c);
    return upper;
}

// n as at least two digits, a leading "0" below 10.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// "(" and "#" do not end an operand, so "2(x" or "2##07(x" stays one operand for the literal check
// to refuse.
bool EndsOperand(char c) { return std::string_view("^)*/+-,").find(c) != std::string_view::npos; }

bool IsNumberStart(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// The end of the operand starting at start: up to the next operator, ")" or
// ","; a number keeps the sign of its exponent.
std::size_t OperandEnd(std::string_view expression, std::size_t start)
{
    // Example: from the start of "1.5E-3*x" the operand ends at "*" and keeps the "-" after "E";
    // the name "xE-1" ends at "-".
    const bool number = IsNumberStart(expression[start]);
    std::size_t at = start + 1;
    while (at < expression.size()) {
        const char c = expression[at];
        const char before = expression[at - 1];
        const bool exponentSign = number && (c == '+' || c == '-') && (before == 'E' || before == 'e');
        if (EndsOperand(c) && !exponentSign) break;
        ++at;
    }
    return at;
}

}  // namespace

std::string FunctionToken(int f) { return "##" + TwoDigits(f); }

std::string RewriteExpression(std::string_view expression)
{
    // The parentheses put a leading sign after "(", so " -a*b" becomes "(0-a*b)".
    std::string text = "(" + RemoveBlanks(expression) + ")";
    ReplaceAll(text, "(+", "(");
    ReplaceAll(text, ",+", ",");
    ReplaceAll(text, "(-", "(0-");
    ReplaceAll(text, ",-", ",0-");
    return text;
}

void ReplaceFunctionNames(std::string& expression)
{
    // Matching uses an upper-case copy, rebuilt after each replacement because a code and a name
    // can differ in length. Each name that ends in a shorter one (ASIN, ATAN, LNGAM, D_P, C_P)
    // comes earlier in the table, so the shorter name never matches inside it.
    for (int f = 0; f < kBuiltinCount; ++f) {
        const std::string call = std::string(BuiltinName(f)) + "(";
        const std::string code = FunctionToken(f);
        std::size_t at;
        while ((at = UpperCase(expression).find(call)) != std::string::npos)
            expression.replace(at, call.size() - 1, code);
    }
}

TokenizedExpression TokenizeExpression(std::string_view expression, std::string& nameTable, int& flag,
                                       std::string& log)
{
    const bool listing = flag == -1;
    flag = 0;
    TokenizedExpression out;
    // Names already in the table count first, so literals get the indexes after the constants.
    out.NameCount = static_cast<int>(nameTable.size()) / kNameWidth;
    std::size_t at = 0;
    while (at < expression.size()) {
        const char c = expression[at];
        if (c == '#') {
            out.Tokens += expression.substr(at, kTokenCodeLength);
            at += kTokenCodeLength;
            continue;
        }
        if (std::string_view("-()^*/+,").find(c) != std::string_view::npos) {
            out.Tokens += c;
            ++at;
            continue;
        }
        // Each operand gets a new slot, even a repeated name: in "x*x" two slots both map to x's
        // index.
        const std::size_t end = OperandEnd(expression, at);
        std::string operand(expression.substr(at, end - at));
        at = end;
        ++out.LastSlot;
        const std::string operandCode = "@@" + TwoDigits(out.LastSlot);
        if (IsNumberStart(operand[0])) {
            // A literal must be one whole number: "2x", "2(x" (a literal
            // before a parenthesis) or "2##07(x" (before a function) would
            // otherwise swallow what follows it.
            const auto value = LiteralValue(operand);
            if (!value) {
                flag = -1;
                ListLine(log, listing, kBadExpressionLine);
                continue;
            }
            // The literal's slot code becomes its name in the table; because "@" is refused in the
            // expression, no operand can match it.
            out.LiteralValues.push_back(*value);
            nameTable += operandCode;
            ++out.NameCount;
            out.SlotMap.push_back(out.NameCount);
            out.Tokens += operandCode;
            continue;
        }
        if (operand.size() > static_cast<std::size_t>(kNameWidth)) {
            flag = -1;
            ListLine(log, listing, "* ERR. " + operand + " Espressione Variabile Errata");
            // The name is cut to the width and still looked up, so tokenizing goes on.
            operand.resize(kNameWidth);
        }
        const int slot = FindSlot(nameTable, RightAlign(operand, kNameWidth), kNameWidth);
        if (slot == 0) {
            flag = -1;
            ListLine(log, listing, "* ERR. Variabile " + operand + " NON definita");
            continue;
        }
        out.SlotMap.push_back(slot);
        out.Tokens += operandCode;
    }
    return out;
}
