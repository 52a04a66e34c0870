#pragma once
// The row terms of a truth table. Each caller makes the ones it needs from
// the variable count; the window keeps the copy its grid shows.

#include "term.hpp"

namespace termwerk::engine {

// The term of row value v (0 .. 2^n - 1) of n variables (1 .. 8): position k
// holds 'A'+k when bit n-1-k of v is 1 and 'a'+k when it is 0, so A is the
// most significant bit. Throws std::invalid_argument outside those ranges.
Term RowTerm(int n, int rowValue);

// The row terms of n variables indexed by grid row r = 1 .. 2^n (row value
// r - 1); slot 0 is empty. Throws std::invalid_argument unless 1 <= n <= 8.
TermTable MakeRowTerms(int n);

// Fills a window's RowTerms for n variables (1 .. 8) as MakeRowTerms builds
// them and returns the number of rows, 2^n. Throws std::invalid_argument for
// any other n, leaving RowTerms as it was.
int BuildRowTerms(TermTable& RowTerms, int n);

}  // namespace termwerk::engine
