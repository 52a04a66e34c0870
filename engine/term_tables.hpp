#pragma once
// The two term lists of a minimise run: the row terms of the 1-rows and the
// clause terms (case-swapped row terms) of the 0-rows, in ascending row order.
// The run overwrites them; they keep the merged result until the next run.

#include "term.hpp"

extern TermTable OneTerms;
extern int OneCount;
extern TermTable ZeroTerms;
extern int ZeroCount;
