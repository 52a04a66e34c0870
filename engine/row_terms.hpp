#pragma once
// The row terms of a truth table. Each caller makes the ones it needs from
// the variable count; RowTerms is only the copy the grid shows.

#include "term.hpp"

// The term of row value v (0 .. 2^n - 1) of n variables (1 .. 8): position k
// holds 'A'+k when bit n-1-k of v is 1 and 'a'+k when it is 0, so A is the
// most significant bit. Throws std::invalid_argument outside those ranges.
Term RowTerm(int n, int rowValue);

// The row terms of n variables indexed by grid row r = 1 .. 2^n (row value
// r - 1); slot 0 is empty. Throws std::invalid_argument unless 1 <= n <= 8.
TermTable MakeRowTerms(int n);

// The row terms of the grid's current table, as MakeRowTerms builds them.
extern TermTable RowTerms;

// Fills RowTerms for n variables (1 .. 8) and returns the number of rows, 2^n.
// Throws std::invalid_argument for any other n.
int BuildRowTerms(int n);
