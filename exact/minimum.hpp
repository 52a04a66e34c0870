#pragma once
// The proved minimum of a two-level form: the fewest prime cubes that cover
// every row of the on-set (1-rows for a DNF, 0-rows for a KNF) and no row of
// the off-set, and among those the fewest literals. Free rows may be covered
// or not.
//
// Method (the classic covering layout): prime cubes, then the prime chart
// reduced by essential primes, row dominance and column dominance until
// nothing changes, then a branch and bound on the cyclic rest: fewest terms
// first, then fewest literals, bounded by pairwise disjoint rows, a
// Lagrangian relaxation and, where a short search does not settle it, the
// linear relaxation; what that search leaves open after its share of the
// work goes to CBC's branch and cut (docs/exact-minimum.md). Every step is kept as data for
// a page that explains the method.

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

#include "exact/cover_step.hpp"
#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact {

// The one limit policy of the exact library. Work is counted in search nodes
// (one node: a reduction, a bound and a branch choice on one chart; each
// linear program a phase solves before its search also counts one, and so
// does each node of CBC's branch and cut, exact/branch_and_cut.hpp), never in
// time, so that the minimum, whether it is proved, and the solution count are
// a function of the input alone: the same on an idle and on a busy machine.
// The limit only keeps a caller from waiting without bound: the hard-set
// benchmark (bench/bench_exact.cpp) proves every function far below it
// (docs/benchmarks.md, "Figures behind the exact library's limits"). The
// same number bounds the
// search for the minimum and, separately, the counting or listing of the
// minimal solutions.
inline constexpr std::int64_t kDefaultWorkLimit = 1'000'000;

struct ExactParams {
    // Past this many search nodes the search stops and returns the best cover
    // found so far, marked as not proved minimal.
    std::int64_t work_limit = kDefaultWorkLimit;
    // Past this many nodes counting the solutions stops; the count is then
    // marked incomplete.
    std::int64_t count_work_limit = kDefaultWorkLimit;
    // Minimal solutions are counted exactly up to this number; above it the
    // count says "more than".
    int solution_limit = 1000;
    // Counting solutions can cost more than finding one; callers that only
    // need the cover turn it off.
    bool count_solutions = true;
    // The steps are for a page that explains the method; a caller that only
    // needs the cover can skip them.
    bool record_steps = true;
    // A caller that may no longer want the answer (a window whose function
    // changed or that closes) sets this to stop the long searches early;
    // the cover found so far is returned unproved.
    const std::atomic<bool>* stop = nullptr;
};

struct SolutionCount {
    int count = 0;         // exact when !more and complete; at least 1 for a proved minimum
    bool more = false;     // more than ExactParams::solution_limit
    bool complete = true;  // false when the work limit cut the counting: `count` is a lower bound
};

struct ExactResult {
    int n = 1;
    Form form = Form::Dnf;
    RowSet on;                 // rows to cover (1-rows, or 0-rows for a KNF)
    std::vector<Cube> primes;  // all prime cubes of on | free, in CoverOrder
    std::vector<Cube> cover;   // one minimal cover, in CoverOrder
    int terms = 0;
    int literals = 0;
    bool proved = true;                      // false when the work limit cut the search
    std::optional<SolutionCount> solutions;  // when counted
    std::vector<CoverStep> steps;            // the method, in order
    ExactStats stats;
};

// The minimal DNF (form Dnf) or KNF (form Knf) of f. Throws
// std::invalid_argument when f.n is not 1 .. 8; rows past 2^n are ignored.
// Constant functions: a DNF of a function without 1-rows is the empty cover
// (written "0"); a KNF without 0-rows likewise (written "1").
ExactResult MinimiseExact(const TruthFunction& f, Form form, const ExactParams& params = {});

// Up to `limit` minimal covers of the problem solved in `result` (same term
// and literal count as result.cover), each in CoverOrder. `complete` tells
// whether the list holds every minimal cover: false when there are more than
// `limit`, or when the work limit stopped the search first.
struct MinimalCovers {
    std::vector<std::vector<Cube>> covers;
    bool complete = true;
    bool more = false;  // there are more than `limit` (so not complete either)
};

// `result.proved` must be true (otherwise there are none, and the list is
// not complete). The order is fixed: the covers are compared term by term in
// CoverOrder, the lower first; when the search stops early, the covers it
// found are given, in that order. When the search found none before its
// limit, the list holds result.cover: a proved minimum has a solution.
MinimalCovers MinimalSolutions(const ExactResult& result, int limit, std::int64_t work_limit = kDefaultWorkLimit);

}  // namespace termwerk::exact
