#pragma once
// A covering problem with more rows than the bit-row solver holds (more than
// 256: the hazard-free charts of near-symmetric and dense eight-variable
// functions), held sparse: internal to exact/. SolveSparseChart goes
// through these steps, each only where the ones before leave the cover
// above the bound:
//
//  1. A cover from the greedy choice (GreedyCover).
//  2. Where the costs put fewer columns first and the chart has symmetries,
//     the relaxation over their orbits (one variable per orbit) gives a
//     bound, and a local search from the greedy cover (FewerColumns) looks
//     for a cover that meets it.
//  3. The linear relaxation of the whole chart with cuts from small groups
//     of rows that share columns (the pairs at one row of the function).
//     On these charts the relaxation lies far below the minimum: a row with
//     an odd number of neighbouring pairs, every prime holding two of them,
//     is covered by half-primes. Halving the group's inequalities and
//     rounding up (a Chvátal-Gomory cut with multipliers 1/2) closes that:
//     for a set T of an odd number of rows, sum over the columns of
//     ceil(|T ∩ column| / 2) x >= (|T| + 1) / 2.
//  4. Covers: the local search where the costs put fewer columns first
//     (every hazard-free chart); elsewhere two dives on the relaxation (take
//     the largest fractional column, solve again), one by the costs and one
//     by the number of columns. Each cover is improved by exchanges (two
//     columns for one, one for a cheaper one).
//  5. Gomory's cuts (CGL, read from the root's optimal tableau) with the
//     group cuts again, and the dives once more if they lifted the bound.
//     They come after the first dives because dives on the relaxation with
//     them take other paths among its many optima, and on symmetric charts
//     lost covers the first dives found.
//  6. A search, depth first over the relaxation with the root's cuts: the
//     fewest columns first (every column costing 1), then the cheapest cover
//     of that many (with a row holding their number); by the number of
//     columns alone any rise of the bound past a whole number cuts a node,
//     together with the costs only a rise by a whole column does. A node
//     branches on its most fractional column: into the cover, or out of it
//     together with every column a symmetry of the node maps it to (a cover
//     holding one of them maps to one holding the column itself, which the
//     first branch sees). Columns whose reduced cost rules them out (or in)
//     for any better cover are fixed below the node.
//  7. What a stage of the search leaves open after its share of the work
//     goes to CBC's branch and cut, with the best cover as its incumbent.
//
// The figures behind each step and its limits are in docs/benchmarks.md
// ("The sparse charts' steps"). CLP's simplex, CGL and CBC run in this
// thread, with no clock; the one walk that picks at random (FewerColumns)
// draws from a fixed seed: the same chart gives the same answer.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace termwerk::exact::detail {

inline constexpr int kCutGroupRows = 8;

struct SparseChart {
    int columns = 0;
    std::vector<std::vector<int>> rows;  // per row, the columns covering it
    std::vector<std::int64_t> cost;      // per column
    // Sets of rows the cuts are drawn from; a group of more than
    // kCutGroupRows gives none (its subsets would cost too much to try).
    std::vector<std::vector<int>> groups;
    // Column permutations each of which takes the rows onto the rows and
    // keeps every cost; the search works with the group they generate.
    std::vector<std::vector<int>> symmetries;
};

struct SparseSolution {
    // Ascending column indices: at least as cheap as the greedy cover, empty
    // only where there is no row or a row has no column.
    std::vector<int> cover;
    std::int64_t cost = 0;
    // The relaxation's, with its cuts, rounded up; the cover's cost where the
    // search ruled out anything cheaper.
    std::int64_t bound = 0;
    bool proved = false;                    // the cover's cost meets the bound
    std::int64_t solves = 0;                // linear programs solved and CBC's nodes, each one unit of work
    std::int64_t branch_and_cut_nodes = 0;  // CBC's nodes alone
};

// The search's group holds at most this many elements: a subgroup where
// the chart has more (a symmetric function of eight variables has 40 320).
inline constexpr std::size_t kSearchGroup = 1440;

// At most `work_limit` linear programs; fewer when `stop` turns true (a
// caller that will not use the answer), which leaves the cover unproved.
SparseSolution SolveSparseChart(const SparseChart& chart, std::int64_t work_limit,
                                const std::atomic<bool>* stop = nullptr);

// A cover of fewer columns than `start` (a cover), where a walk finds one
// within `steps` steps; `start` itself where it does not. It stops early
// at `least` columns. Row weighting local search (Gao, Weise and Li, "An
// efficient local search heuristic with row weighting for the unicost set
// covering problem", 2015): whenever the cover is whole it drops the
// column whose rows others hold most; then, while a row is open, each step
// swaps the column of the cover whose loss weighs least for the column of
// an open row that gains most, and every open row's weight rises by one,
// so that rows left open long pull the walk towards them. A column taken
// out may come back only once a column sharing a row with it has moved
// (configuration checking), which keeps it from undoing its own step. The
// open row is picked by a generator of fixed seed, and the steps are
// counted: the walk is the same on every machine. Each step costs the rows
// of the columns it moves and of the open rows.
//
// On a near-symmetric hazard-free chart the dives end a column or two above
// the fewest, and the search on the relaxation, which then had to find that
// cover among its nodes, often did not within its budget. This walk
// reaches it within kWalkSteps (sparse_cover.cpp), where it meets the bound
// at once.
std::vector<int> FewerColumns(const SparseChart& chart, const std::vector<int>& start, std::size_t least,
                              std::int64_t steps);

// A cover without a proof and without a solver: the column covering most
// open rows (the cheaper on a tie) until none is open, then columns the
// others make redundant dropped, the dearest first. Empty when a row has no
// column.
std::vector<int> GreedyCover(const SparseChart& chart);

// The cheapest covers reached from `cheapest` (a cover of the least cost) by
// exchanges, one column for another of the same cost that covers every row
// only the first one covers, counted up to `limit` + 1: `more` when there
// are more than `limit`. Every cover reached is a cheapest one, so `more`
// settles a count "more than limit"; a walk that ends sooner gives only a
// lower bound, as other cheapest covers may not be reachable this way.
struct SparseCount {
    int count = 0;
    bool more = false;
};
SparseCount CountByExchanges(const SparseChart& chart, const std::vector<int>& cheapest, int limit);

}  // namespace termwerk::exact::detail
