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
//
// The window's page workers may solve on two threads at once: a reset in
// one thread amid the other's solve would move the other's draws. Each
// solve holds the libraries (LockCoin) from its reset to its end, so two
// solves in two threads give what each gives alone.

#include <mutex>

namespace termwerk::exact::detail {

// The process's one lock around COIN-OR's solvers, held for a whole solve.
// Recursive: a solve that hands its tail to another (the relaxation's search
// to CBC) takes it again.
std::unique_lock<std::recursive_mutex> LockCoin();

// Puts the shared generator back to its first state; nothing where none of
// the libraries is loaded yet (it is in that state then).
void ResetCoinRandom();

}  // namespace termwerk::exact::detail
