#pragma once
// The reference the table's results are checked against: a left-to-right
// evaluator for the expressions the minimise run writes:
// operands (a literal letter, a parenthesised group, or the digit 1) joined by
// '+' (OR) or '*' (AND), no blanks and no precedence. Every operand of more
// than one literal is parenthesised, so strict left-to-right order gives the
// usual value for these forms.
//
// The evaluator reads shared state; it is not re-entrant. An evaluation is
// valid between setting ExprPos to 0 with a fresh Assignment and the return of
// the top-level Evaluate(0).

#include <string>
#include <vector>

#include "engine/term.hpp"

namespace termwerk {

extern std::string ExprBuffer;   // the expression being evaluated or reduced
extern int ExprPos;              // read position in ExprBuffer
extern engine::Term Assignment;  // row term that gives the variable values

// Evaluates ExprBuffer from ExprPos with the values of Assignment; the
// top-level call passes acc = 0. Reads past the end of the text as NUL, so a
// malformed expression gives some value but never reads outside the buffer.
int Evaluate(int acc);

// The values of ExprBuffer on grid rows 1 .. 2^n, in row order, each row
// given by its row term for n variables (RowTerm). Throws
// std::invalid_argument unless 1 <= n <= 8.
std::vector<int> TruthVector(int n);

}  // namespace termwerk
