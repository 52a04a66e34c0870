#pragma once
// The covering problem behind the exact minimum, held as bit rows: one
// 256-bit row set per column (prime cube), so covering, dominance and the
// bound are a few word operations per column. Internal to exact/: the public
// entry is MinimiseExact (exact/minimum.hpp).
//
// Layout of the classic covering solvers: reduce (essential columns, row
// dominance, column dominance, until nothing changes), bound (a set of rows
// no two of which share a column; with it the limit bound closes columns
// that cannot be in a cheaper cover), branch (on the open row with the
// fewest columns, trying each of its columns, the one covering most open
// rows first, excluding it from later siblings). A new best cover at once
// closes every node on the path whose bound it reaches.

#include <array>
#include <cstdint>
#include <vector>

#include "exact/chart.hpp"
#include "exact/cover_step.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact::detail {

// Which dominance a reduction may use. Optimum: every column dominated by a
// column that costs no more (keeps one minimal cover). Every minimum: only
// strictly cheaper dominators (keeps every minimal cover: a minimal cover
// cannot hold a column that a cheaper one could replace).
enum class Dominance { Optimum, EveryMinimum };

// Where a reduction writes its steps; null records nothing.
using StepLog = std::vector<CoverStep>;

// Reductions. Each returns whether it changed the chart; ChooseEssentials
// sets `infeasible` when an open row has no open column left.
bool ChooseEssentials(const CoverProblem& problem, Chart& chart, bool& infeasible, StepLog* log);
bool DropDominatedRows(const CoverProblem& problem, Chart& chart, StepLog* log);
bool DropDominatedColumns(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log);
// All three until nothing changes; false when the chart cannot be covered.
bool Reduce(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log, int* rounds = nullptr);

// A lower bound on the cost still to pay: rows no two of which share an open
// column each need a column of their own, so the cheapest column of each
// adds up to a bound. Also gives the row to branch on (the one with fewest
// columns).
struct Bound {
    std::int64_t cost = 0;
    int rows = 0;  // how many independent rows (a bound in terms)
    int branch_row = -1;
    RowSet independent;  // the rows taken
    // Part of `cost` that a column covering none of the taken rows replaces
    // rather than adds to (the cheapest column a cover of a fixed number of
    // columns still needs beyond one per taken row).
    std::int64_t filler = 0;
    std::array<int, RowSet::kRows> cheapest{};  // per taken row, its cheapest column
};
Bound LowerBound(const CoverProblem& problem, const Chart& chart);

// The limit bound: a cover holding column c still needs a column of its own
// for each independent row c does not cover, so it costs at least
// chart.cost + cost(c) + bound.cost - (the cheapest columns of the
// independent rows c covers). Closes every column for which that reaches
// `limit`; returns whether it closed any. Near the bound this prunes much
// more than the bound alone: with no room left, every column must cover an
// independent row at no extra cost.
bool DropColumnsOverBound(const CoverProblem& problem, Chart& chart, const Bound& bound, std::int64_t limit);

// The ChartState of a chart, for a step.
ChartState StateOf(const CoverProblem& problem, const Chart& chart);

struct CoverSearch {
    std::vector<int> cover;  // best cover found (column indices, ascending)
    std::int64_t cost = 0;
    bool proved = true;  // false when the work limit came first
    ExactStats stats;
};

// Branch and bound from a chart (reduced or not): the cheapest cover that
// extends it. Unless `work_limit` nodes were not enough, the result is proved
// minimal. With `incumbent` (a cover of the chart, e.g. from a search on the
// same chart with every column costing the same) the search starts from it
// and only looks for cheaper ones. With `columns` >= 0 every cover it looks
// for has exactly that many more columns: then each further column costs at
// least the cheapest open one, which lifts the bound.
// With `lp` (the relaxation of `chart`, exact/lp.hpp) each node is bounded
// by the relaxation solved again with the node's columns fixed, instead of
// the Lagrangian bound; the root's prices are its duals.
class CoverLp;
CoverSearch SolveCover(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                       const CoverSearch* incumbent = nullptr, int columns = -1, CoverLp* lp = nullptr);

// The method of the exact minimum on a chart (its cost is the terms of
// `problem`, each kTermCost plus literals): the fewest columns first, then
// the cheapest cover of exactly that many, each phase a short search and,
// where that does not prove it, the linear relaxation (exact/cover_phases.cpp).
// The cover holds the columns taken beyond `start.chosen`.
CoverSearch SolveFewestThenCheapest(const CoverProblem& problem, const Chart& start, std::int64_t work_limit);

// One phase of it: a short search (skipped but for one node without
// `quick_first`); if that does not prove its cover, the linear relaxation
// and its dive, a search bounded by the relaxation and, past that search's
// share of the work, CBC's branch and cut. `incumbent` and `columns` as for
// SolveCover.
CoverSearch SolvePhase(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                       const CoverSearch* incumbent, int columns, bool quick_first = true);

// The same problem with every column costing 1: its minimum is the fewest
// columns.
CoverProblem UnitCost(CoverProblem problem);

// The covers of exactly `target` cost (the proved minimum): how many, up to
// `limit`, and with `list` up to `limit` of them (column indices,
// ascending), always the same ones for the same problem. `more` when there
// are more than `limit`; not `complete` when `work_limit` nodes were not
// enough (then the count is a lower bound).
struct CoverCount {
    int count = 0;
    bool more = false;
    bool complete = true;
    std::vector<std::vector<int>> covers;
};
// What a count may start from besides the search: one minimal cover and the
// chart's symmetries (permutations of its columns that keep the rows covered
// and the costs, exact/symmetry.hpp). With them a count past `limit` is
// mostly settled by walking from cover to cover (exact/exchange.hpp); the
// covers listed are then the walk's.
struct KnownCovers {
    std::vector<int> minimal;
    std::vector<std::vector<int>> symmetries;
};
CoverCount CountMinimalCovers(const CoverProblem& problem, std::int64_t target, std::int64_t work_limit, int limit,
                              bool list, const KnownCovers* known = nullptr);

}  // namespace termwerk::exact::detail
