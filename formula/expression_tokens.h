#pragma once
// Turning a formula's expression into the compiler's token string.
//
// The token string holds "(" and ")", the operators "^", "*", "/", "+", "-",
// ",", function codes ("##" and the function index in two digits, the "(" of
// the call following) and operand codes ("@@" and the operand slot in two
// digits). The compiler puts the end pseudo-function "##98" in front of it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Names stand right-aligned in 4-character slots of the name table.
constexpr int kNameWidth = 4;

// Length of a function code ("##ff") and of an operand code ("@@nn").
constexpr std::size_t kTokenCodeLength = 4;

// The function code of built-in f, or of the end pseudo-function.
std::string FunctionToken(int f);

// The expression without blanks, enclosed in parentheses, with unary signs
// made binary: a "+" right after "(" or "," vanishes and a "-" there becomes
// a subtraction from 0.
std::string RewriteExpression(std::string_view expression);

// Replaces every call of a built-in function (name and "(", the name in any
// case) by its function code, in the order of the built-in table.
void ReplaceFunctionNames(std::string& expression);

// What tokenizing an expression yields.
struct TokenizedExpression {
    std::string Tokens;
    std::vector<int> SlotMap;  // name index of each operand slot
    int LastSlot = -1;         // the slot counter
    int NameCount = 0;         // entries of the name table, literals included
    std::vector<double> LiteralValues;  // in order of appearance
};

// Tokenizes a rewritten expression over the name table (4-character slots),
// appending one pseudo-name "@@nn" per numeric literal to the table. Every
// name that is too long or not in the table, and every malformed literal, is
// an error; tokenizing goes on to the end so that all of them are listed.
TokenizedExpression TokenizeExpression(std::string_view expression, std::string& nameTable, int& flag,
                                       std::string& log);
