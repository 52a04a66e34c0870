#pragma once
// COIN-OR's libraries share one generator of random numbers for the whole
// process (CoinDrand48 in CoinUtils' headers: its state is a variable every
// library that uses it binds to the same copy of). CLP's pivoting and CBC's
// search draw from it, so a chart solved after another would take other
// paths than the same chart solved first: the count of linear programs, and
// with it where a work limit falls and whether a cover is proved, would
// depend on what the process did before (the window minimises many
// functions in one process). Each solve puts the generator back to its
// first state, so the answer depends on the chart alone.

namespace termwerk::exact::detail {

// Puts the shared generator back to its first state; nothing where none of
// the libraries is loaded yet (it is in that state then).
void ResetCoinRandom();

}  // namespace termwerk::exact::detail
