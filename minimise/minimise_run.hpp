#pragma once
// The run behind "Erstellen und Minimieren".
//
// Reads the output column of the window's grid (empty cells become "0"), lists
// the 1-rows, writes the canonical DNF, merges its terms to the prime terms,
// drops the operands the function does not need and reports the result; with
// the "+ KNF" option and at least one 0-row the same for the KNF. Expects
// RowTerms to hold the row terms of the grid's table (BuildRowTerms).

#include "window_ops.hpp"

void RunMinimise(MinimiseWindow& window);
