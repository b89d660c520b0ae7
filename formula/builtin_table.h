#pragma once
// The 32 built-in functions of the formula language: names and arities.
// Function f (0..31) has its name right-aligned in the 5-character slot f and
// its number of arguments at position f of the arity text; an arity of 0
// accepts any number of arguments (SUM, AVG, STD).
#include <string_view>

constexpr int kBuiltinCount = 32;
constexpr int kBuiltinNameWidth = 5;

constexpr std::string_view kBuiltinNames =
    "  ABS  SQR  EXP  LOG"
    " ASIN ACOS ATAN  SIN  COS  TAN"
    "  SGNLNGAM  GAM"
    "  SUM  AVG  STD"
    "  D_B  C_B  D_P  C_P"
    "  D_N  C_N D_X2 C_X2"
    "  D_T  C_T  D_F  C_F"
    "    P    Q    A"
    "  INT";

constexpr std::string_view kBuiltinArities = "11111111111110003322332222331111";

static_assert(kBuiltinNames.size() == kBuiltinCount * kBuiltinNameWidth);
static_assert(kBuiltinArities.size() == kBuiltinCount);

// The 5-character name slot of function f, leading blanks included.
constexpr std::string_view BuiltinNameSlot(int f)
{
    return kBuiltinNames.substr(static_cast<std::size_t>(f * kBuiltinNameWidth), kBuiltinNameWidth);
}

// The name of function f without its leading blanks.
constexpr std::string_view BuiltinName(int f)
{
    std::string_view slot = BuiltinNameSlot(f);
    return slot.substr(slot.find_first_not_of(' '));
}

// The number of arguments function f requires; 0 accepts any number.
constexpr int BuiltinArity(int f) { return kBuiltinArities[static_cast<std::size_t>(f)] - '0'; }
