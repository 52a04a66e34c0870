#pragma once
// Dropping operands of a minimised form that the function does not need: a
// product of a DNF or a clause of a KNF may go when the form without it has
// the same value on every row of the truth table.

#include <vector>

#include "engine/term.hpp"
#include "exact/row_set.hpp"

namespace termwerk::engine {

namespace detail {

// The operands left after dropping, again and again, the first operand (left
// to right) whose removal keeps every row's value, until none can go -- in
// one pass. `decisive[i]` holds the rows on which operand i alone can decide
// the form: where it is true in a DNF ('+' between operands), where it is
// false in a KNF ('*'). Returns one flag per operand, true for each one kept.
//
// Why one pass suffices: every drop keeps the function, so an operand that
// could not go from a larger set of operands cannot go from any subset of it
// either (a DNF can only lose rows, a KNF only gain them, by losing more
// operands). Each repeated drop therefore starts where the previous one
// stopped, and one left-to-right sweep drops the same operands.
// An operand can go exactly when it is the only true operand (DNF) or the only
// false one (KNF) on none of the rows, which per-row counts answer at once:
// O(operands * 2^n) instead of O(operands^2 * 2^n * length).
std::vector<bool> KeptOperands(const std::vector<exact::RowSet>& decisive, bool clause);

}  // namespace detail

// The same for the first `count` terms of the merge pass's table: products of
// 1-rows, or with `clause` the case-swapped terms of 0-rows, each the clause
// that is false on its term's rows (term.hpp's TermCube). Throws
// std::invalid_argument unless 1 <= n <= 8 and every term is one of n
// variables.
std::vector<bool> ReduceTerms(const TermTable& terms, int count, int n, bool clause);

}  // namespace termwerk::engine
