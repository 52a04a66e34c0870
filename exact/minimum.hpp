#pragma once
// The proved minimum of a two-level form: the fewest prime cubes that cover
// every row of the on-set (1-rows for a DNF, 0-rows for a KNF) and no row of
// the off-set, and among those the fewest literals. Free rows may be covered
// or not.
//
// Method (the classic covering layout): prime cubes, then the prime chart
// reduced by essential primes, row dominance and column dominance until
// nothing changes, then a branch and bound on the cyclic rest with a lower
// bound from a set of pairwise disjoint rows. Every step is kept as data for
// a page that explains the method.

#include <chrono>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/row_set.hpp"

struct ExactParams {
    // Past this the search stops and returns the best cover found so far,
    // marked as not proved minimal. Never reached for eight variables in the
    // benchmark; it only keeps a caller from waiting without bound.
    std::chrono::milliseconds budget{2000};
    // Minimal solutions are counted exactly up to this number; above it the
    // count says "more than".
    int solution_limit = 1000;
    // Counting solutions can cost more than finding one; callers that only
    // need the cover turn it off.
    bool count_solutions = true;
    // The steps are for a page that explains the method; a caller that only
    // needs the cover can skip them.
    bool record_steps = true;
};

struct ExactStats {
    std::int64_t nodes = 0;         // search nodes visited
    std::int64_t bound_cuts = 0;    // nodes closed by the lower bound
    int reduction_rounds = 0;
};

// The state of the prime chart between two steps: which prime cubes (by
// index into ExactResult::primes) are still candidates, which are chosen,
// which on-set rows are still to cover.
struct ChartState {
    std::vector<bool> open_terms;   // one per prime
    std::vector<bool> chosen_terms; // one per prime
    RowSet open_rows;
};

struct CoverStep {
    enum class Kind {
        Essential,      // `term` is the only cube covering `row`; chosen; it settles `settled`
        RowDominated,   // on-set `row` dropped: covering `by_row` covers it too
        TermDominated,  // prime `term` dropped: prime `by_term` covers all its open rows and costs no more
        Branch,         // the cyclic rest: `branches` alternatives tried, closed by `lower_bound`
        Result,         // the final cover (ExactResult::cover)
    };
    Kind kind = Kind::Essential;
    int term = -1;
    int by_term = -1;
    int row = -1;
    int by_row = -1;
    RowSet settled;              // Essential: the open rows the term covers
    std::int64_t branches = 0;   // Branch
    int lower_bound = 0;         // Branch: the bound in terms when the search started
    ChartState after;            // the chart after this step
};

struct SolutionCount {
    int count = 0;          // exact when !more
    bool more = false;      // more than ExactParams::solution_limit
    bool complete = true;   // false when the budget ran out while counting: `count` is a lower bound
};

struct ExactResult {
    int n = 1;
    Form form = Form::Dnf;
    RowSet on;                   // rows to cover (1-rows, or 0-rows for a KNF)
    std::vector<Cube> primes;    // all prime cubes of on | free, in CoverOrder
    std::vector<Cube> cover;     // one minimal cover, in CoverOrder
    int terms = 0;
    int literals = 0;
    bool proved = true;          // false when the budget ran out
    std::optional<SolutionCount> solutions;  // when counted
    std::vector<CoverStep> steps;            // the method, in order
    ExactStats stats;
};

// The minimal DNF (form Dnf) or KNF (form Knf) of f.
// Constant functions: a DNF of a function without 1-rows is the empty cover
// (written "0"); a KNF without 0-rows likewise (written "1").
ExactResult MinimiseExact(const TruthFunction& f, Form form, const ExactParams& params = {});

// Every minimal cover of the problem solved in `result` (same term and literal
// count as result.cover), each in CoverOrder, at most `limit`; `result.proved`
// must be true (otherwise there are none). The order is fixed: the covers are
// compared term by term in CoverOrder, the lower first; when there are more
// than `limit`, the first `limit` the search finds are given, in that order.
// Stops early when `visit` returns false. Returns how many were visited.
template <typename Visit>
int ForEachMinimalSolution(const ExactResult& result, int limit, Visit visit);

// Non-template core of ForEachMinimalSolution: collects up to `limit` covers.
// Searching for them stops after `budget` (then fewer may be returned).
std::vector<std::vector<Cube>> MinimalSolutions(const ExactResult& result, int limit);
std::vector<std::vector<Cube>> MinimalSolutions(const ExactResult& result, int limit,
                                                std::chrono::milliseconds budget);

template <typename Visit>
int ForEachMinimalSolution(const ExactResult& result, int limit, Visit visit)
{
    int visited = 0;
    for (const auto& cover : MinimalSolutions(result, limit)) {
        ++visited;
        if (!visit(cover))
            break;
    }
    return visited;
}
