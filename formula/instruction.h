#pragma once
// The instruction format of a compiled formula.
//
// The code is a flat sequence of small integers, one byte each, in execution
// order. Three kinds of instruction stand in it:
//   operator  op, left, right            op 1 "^", 2 "*", 3 "/", 4 "+", 5 "-":
//                                        work[left] = work[left] op work[right]
//   function  10 + f, n, s1, ..., sn     f = 0..31 indexes the built-in table:
//                                        work[s1] = function(work[s1..sn])
//   end       108, n, s1, ..., sn        the formula's value is work[s1]
// Slots are operand-slot indexes into the work array (0..99). The end
// instruction is always last and occurs exactly once.
//
// How an evaluator walks it: keep a pointer p at the first byte; read
// op = p[0]. When op < kFunctionBase it is an operator: a = p[1], b = p[2],
// compute work[a] op work[b] into work[a] and advance p by 3. Otherwise
// n = p[1] and the argument slots are p[2] .. p[1 + n]; when op is kEnd the
// value is work[p[2]] and the walk stops; else compute built-in op -
// kFunctionBase over those slots, store into work[p[2]] and advance p by
// 2 + n. A byte vector is used rather than a vector of structs because
// functions take any number of arguments (SUM, AVG, STD): the flat form keeps
// every instruction inline with no indirection, three bytes for the common
// operator case, and needs no decoding beyond one branch on the opcode.
#include <cstdint>
#include <vector>

using Code = std::vector<std::uint8_t>;

constexpr std::uint8_t kOpPow = 1;
constexpr std::uint8_t kOpMul = 2;
constexpr std::uint8_t kOpDiv = 3;
constexpr std::uint8_t kOpAdd = 4;
constexpr std::uint8_t kOpSub = 5;

// A built-in function f has the opcode kFunctionBase + f.
constexpr std::uint8_t kFunctionBase = 10;

// The end pseudo-function: function index 98, opcode 108.
constexpr int kEndFunction = 98;
constexpr std::uint8_t kEnd = kFunctionBase + kEndFunction;

// Length in bytes of an operator instruction.
constexpr int kOperatorLength = 3;

// Length in bytes of a function or end instruction with n arguments.
constexpr int CallLength(int n) { return 2 + n; }

// The most operand slots a formula may have (0..99).
constexpr int kMaxSlots = 100;
