#pragma once
// The search over the cyclic rest as the page "Lösungsweg" tells it: a plain
// branch and bound on the chart the reductions leave, every branch kept, so
// that the text can show each one it counts.
//
// The library proves the minimum with sharper tools (a Lagrangian and a
// linear relaxation, exact/minimum.hpp) whose nodes a reader cannot follow.
// This search uses only what the page explains: branch on the open minterm
// with the fewest terms, try each of its terms in turn (a later branch
// leaves out the terms of the earlier ones), and close a branch when the
// minterms no two of which share a term show it cannot beat the best cover
// found so far. It finds a cover of the same cost (fewest terms, then
// fewest literals). Its work is counted in branches, never timed.

#include <vector>

#include "exact/minimum.hpp"

namespace termwerk::pages {

struct RestBranch {
    enum class End {
        Solution,  // every minterm settled: a cover of the rest
        NoTerm,    // a minterm has no term left
        Bound,     // the lower bound reaches the best cover so far
        Deeper,    // branched again, at `row`
    };
    int term = -1;          // the prime chosen, an index into ExactResult::primes
    exact::RowSet settled;  // the open minterms it settles
    End end = End::Solution;
    // Solution: the rest's cover through this branch; Bound: at least this
    // with the branch (its chosen terms and the bound's).
    int terms = 0;
    int literals = 0;
    bool best = false;   // Solution: better than every cover before it
    int best_terms = 0;  // Solution (not best) and Bound: the best cover so far
    int best_literals = 0;
    int row = -1;  // NoTerm: the minterm without a term; Deeper: the one branched on
    // Deeper: the branches under this one; when the branch limit came
    // first, only those searched before it.
    std::vector<RestBranch> children;
    int below = 0;        // branches under this one, all depths
    int bound_below = 0;  // of those, closed by the bound
};

struct RestSearch {
    int row = -1;                      // the minterm the first branches are for
    std::vector<RestBranch> branches;  // one per term of `row`
    int count = 0;                     // every branch, all depths
    int closed_by_bound = 0;
    bool complete = true;  // false when the branch limit stopped it
    bool found = false;    // a cover of the rest was found
    int terms = 0;         // the best one
    int literals = 0;
};

// Branches the page's search may take; far above what exercises and the
// examples need, and a bound on the text a long search writes.
inline constexpr int kRestBranchLimit = 5000;

// The search over the chart `before` (open terms and minterms; chosen terms
// count as settled). Nothing to search when no minterm is open.
RestSearch SearchRest(const exact::ExactResult& result, const exact::ChartState& before, int limit = kRestBranchLimit);

}  // namespace termwerk::pages
