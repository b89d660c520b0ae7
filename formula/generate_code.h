#pragma once
// The code generator of the compiler.
#include <string>

#include "formula/instruction.h"

// Consumes a token string that passed the syntax check and writes its
// instructions into code: innermost parentheses first; within each argument
// "^", then "*" and "/", then "+" and "-", each taken left to right, the
// result staying in the left operand's slot (a function's in its first
// argument's slot). Every call of a built-in function with the wrong number
// of arguments is an error; all calls are checked.
void GenerateCode(std::string& tokens, Code& code, int& flag, std::string& log);
