#pragma once
// The run behind "Erstellen und Minimieren".
//
// Reads the output column of the window's grid (empty cells become "0", a free
// row counts as 0 and puts one line about it on top: free_row.hpp), lists
// the 1-rows, writes the canonical DNF, merges its terms to the prime terms,
// drops the operands the function does not need and reports the result; with
// the "+ KNF" option and at least one 0-row the same for the KNF. The row
// terms come from the window's variable count, made afresh for each run;
// throws std::logic_error when the grid is not 2^n + 1 rows by n + 2 columns.

#include "steps.hpp"
#include "window_ops.hpp"

namespace termwerk::minimise {

void RunMinimise(MinimiseWindow& window, const MinimiseSteps& steps = {});

}  // namespace termwerk::minimise
