#pragma once
// The row terms of the current truth table, shared by the grid (which shows
// them) and the minimise run (which reads the terms of the selected rows).

#include "term.hpp"

// Indexed by grid row r = 1 .. 2^n; row r stands for the row value r - 1, whose
// most significant bit is the variable A. Slot 0 is never used.
extern TermTable RowTerms;

// Fills RowTerms for n variables (1 .. 8) and returns the number of rows, 2^n.
// Throws std::invalid_argument for any other n.
int BuildRowTerms(int n);
