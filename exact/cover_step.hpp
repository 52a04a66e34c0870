#pragma once
// The exact minimum's method as data, for a page that explains it: the
// steps of the reduction and the search on the prime chart, each with the
// chart it leaves, and the work the method did.

#include <cstdint>
#include <string>
#include <vector>

#include "exact/bit_set.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact {

struct ExactStats {
    std::int64_t nodes = 0;       // search nodes visited
    std::int64_t bound_cuts = 0;  // nodes closed by the lower bound
    int reduction_rounds = 0;
    std::int64_t linear_programs = 0;       // relaxations solved, where a chart needed them
    std::int64_t branch_and_cut_nodes = 0;  // CBC's, where the tail went to it

    // The work of a part of the method added to the whole.
    ExactStats& operator+=(const ExactStats& part)
    {
        nodes += part.nodes;
        bound_cuts += part.bound_cuts;
        reduction_rounds += part.reduction_rounds;
        linear_programs += part.linear_programs;
        branch_and_cut_nodes += part.branch_and_cut_nodes;
        return *this;
    }

    // The counted work the limits apply to (ExactParams::work_limit): every
    // node and linear program, one unit each.
    std::int64_t Work() const { return nodes + linear_programs + branch_and_cut_nodes; }
    // One line, for a benchmark's or a log's use.
    std::string report() const
    {
        return std::to_string(reduction_rounds) + " reduction rounds, " + std::to_string(nodes) + " nodes (" +
               std::to_string(bound_cuts) + " cut by the bound), " + std::to_string(linear_programs) +
               " linear programs, CBC " + std::to_string(branch_and_cut_nodes) + " nodes";
    }
};

// The state of the prime chart between two steps: which prime cubes (by
// index into ExactResult::primes) are still candidates, which are chosen,
// which on-set rows are still to cover.
struct ChartState {
    BitSet open_terms;    // one per prime
    BitSet chosen_terms;  // one per prime
    RowSet open_rows;
};

struct CoverStep {
    enum class Kind {
        Essential,      // `term` is the only cube covering `row`; chosen; it settles `settled`
        RowDominated,   // on-set `row` dropped: covering `by_row` covers it too
        TermDominated,  // prime `term` dropped: prime `by_term` covers all its open rows and costs no more
        Branch,         // the cyclic rest: `branches` nodes searched, closed by `lower_bound`; the
                        // first choice told branch by branch at `row` (`tries`)
        Result,         // the final cover (ExactResult::cover)
    };
    Kind kind = Kind::Essential;
    int term = -1;
    int by_term = -1;
    int row = -1;
    int by_row = -1;
    RowSet settled;             // Essential: the open rows the term covers
    std::int64_t branches = 0;  // Branch: search nodes visited
    int lower_bound = 0;        // Branch: terms the cyclic rest needs at least (its independent rows)
    RowSet bound_rows;          // Branch: those rows, no two sharing a term
    // Branch: each term of `row` in turn, as the search's first choice: the
    // open rows it settles, and the fewest terms the cyclic rest needs with
    // it (0 when the terms left out before leave some row uncovered, -1 when
    // the work limit came first). A try that needs more than the minimum is
    // closed; the others lead to a minimal cover. Each later try leaves out
    // the terms tried before it, as the search does.
    struct Try {
        int term = -1;
        RowSet settled;
        int best_terms = -1;
    };
    std::vector<Try> tries;
    ChartState after;  // the chart after this step
};

}  // namespace termwerk::exact
