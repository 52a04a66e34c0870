#pragma once
// Dropping operands of an expression that the function does not need. The
// operands are the pieces between the separator characters ('+' for a DNF,
// '*' for a KNF); an operand may go when the expression without it has the
// same value on every row of the truth table.

#include <string>

// The same result as dropping, again and again, the first operand (left to
// right) whose removal keeps every row's value, until none can go -- in one
// pass. Returns the number of operands dropped; `expression` holds the result.
// Throws std::invalid_argument unless 1 <= n <= 8, the separator is '+' or
// '*' and the operands are the forms the minimise run writes.
//
// Why one pass suffices: every drop keeps the function, so an operand that
// could not go from a larger set of operands cannot go from any subset of it
// either (a DNF can only lose rows, a KNF only gain them, by losing more
// operands). Each repeated drop therefore starts where the previous one
// stopped, and one left-to-right sweep drops the same operands.
// An operand can go exactly when it is the only true operand (DNF) or the only
// false one (KNF) on none of the rows, which per-row counts answer at once:
// O(operands * 2^n) instead of O(operands^2 * 2^n * length).
int ReduceExpression(std::string& expression, int n, char separator);
