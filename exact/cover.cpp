#include "exact/cover.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <utility>

#include "exact/exchange.hpp"
#include "exact/lagrange.hpp"
#include "exact/lp.hpp"

// GCC builds a function marked so twice and lets the loader pick the one
// with the POPCNT instruction where the processor has it. Clang 14 does not
// emit the plain symbol for such a function that other files call, so its
// builds (the fuzzers) keep one version.
#if defined(__GNUC__) && !defined(__clang__)
#define POPCNT_CLONES __attribute__((target_clones("popcnt", "default")))
#else
#define POPCNT_CLONES
#endif

namespace termwerk::exact::detail {

namespace {

// For each open row, its open columns that still cover an open row, as one
// flat list (rows in ascending order inside `begin`).
struct Incidence {
    std::array<int, RowSet::kRows + 1> begin{};
    std::vector<int> columns;

    // Two passes, counting and filling; the second walks only the columns
    // the first found covering an open row, with their rows as it found
    // them, instead of the whole column set again.
    Incidence(const CoverProblem& problem, const Chart& chart)
    {
        std::vector<std::pair<int, RowSet>> live;
        std::array<int, RowSet::kRows + 1> fill{};
        for (const int c : chart.open_columns) {
            const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
            if (rows.None())
                continue;
            live.emplace_back(c, rows);
            for (const int r : rows)
                ++fill[static_cast<std::size_t>(r) + 1];
        }
        for (int r = 0; r < RowSet::kRows; ++r)
            begin[static_cast<std::size_t>(r) + 1] =
                begin[static_cast<std::size_t>(r)] + fill[static_cast<std::size_t>(r) + 1];
        columns.resize(static_cast<std::size_t>(begin[RowSet::kRows]));
        fill = begin;
        for (const auto& [c, rows] : live)
            for (const int r : rows)
                columns[static_cast<std::size_t>(fill[static_cast<std::size_t>(r)]++)] = c;
    }
    int Count(int row) const { return begin[static_cast<std::size_t>(row) + 1] - begin[static_cast<std::size_t>(row)]; }
    const int* First(int row) const { return columns.data() + begin[static_cast<std::size_t>(row)]; }
    const int* Last(int row) const { return columns.data() + begin[static_cast<std::size_t>(row) + 1]; }
};

void Choose(const CoverProblem& problem, Chart& chart, int column)
{
    chart.chosen.push_back(column);
    chart.cost += problem.cost[static_cast<std::size_t>(column)];
    chart.open_rows -= problem.columns[static_cast<std::size_t>(column)];
    chart.Close(column);
}

}  // namespace

ChartState StateOf(const CoverProblem& problem, const Chart& chart)
{
    ChartState state;
    const std::size_t columns = problem.columns.size();
    state.open_terms = chart.open_columns;
    state.chosen_terms = BitSet(columns);
    for (const int c : chart.chosen)
        state.chosen_terms.Set(c);
    state.open_rows = chart.open_rows;
    return state;
}

// A row that only one open column covers forces that column. Counting "at
// least once" and "at least twice" as two row sets finds all such rows in one
// pass over the columns.
bool ChooseEssentials(const CoverProblem& problem, Chart& chart, bool& infeasible, StepLog* log)
{
    RowSet once;
    RowSet twice;
    for (const int c : chart.open_columns) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        twice |= once & rows;
        once |= rows;
    }
    if (!(chart.open_rows - once).None()) {
        infeasible = true;
        return false;
    }
    const RowSet single = once - twice;
    bool changed = false;
    for (const int row : single) {
        if (!chart.open_rows.Test(row))
            continue;  // settled by an essential column chosen just before
        int column = -1;
        for (const int c : chart.open_columns)
            if (problem.columns[static_cast<std::size_t>(c)].Test(row))
                column = c;
        const RowSet settled = problem.columns[static_cast<std::size_t>(column)] & chart.open_rows;
        Choose(problem, chart, column);
        changed = true;
        if (log) {
            CoverStep step;
            step.kind = CoverStep::Kind::Essential;
            step.term = column;
            step.row = row;
            step.settled = settled;
            step.after = StateOf(problem, chart);
            log->push_back(std::move(step));
        }
    }
    return changed;
}

// Row s is dominated by row r when every open column covering r also covers
// s: covering r covers s for free. The rows that every column of r covers are
// the intersection of those columns, so one pass over the columns gives, for
// every row, all rows it dominates. Of two rows with the same columns the
// lower one stays.
bool DropDominatedRows(const CoverProblem& problem, Chart& chart, StepLog* log)
{
    std::array<RowSet, RowSet::kRows> implied;
    implied.fill(chart.open_rows);
    RowSet seen;
    for (const int c : chart.open_columns) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        for (const int r : rows)
            implied[static_cast<std::size_t>(r)] &= rows;
        seen |= rows;
    }
    bool changed = false;
    for (const int r : chart.open_rows& seen) {
        if (!chart.open_rows.Test(r))
            continue;
        RowSet dominated = implied[static_cast<std::size_t>(r)] & chart.open_rows;
        dominated.Reset(r);
        for (const int s : dominated) {
            chart.open_rows.Reset(s);
            changed = true;
            if (log) {
                CoverStep step;
                step.kind = CoverStep::Kind::RowDominated;
                step.row = s;
                step.by_row = r;
                step.after = StateOf(problem, chart);
                log->push_back(std::move(step));
            }
        }
    }
    return changed;
}

// Column p is dominated by column q when q covers every open row p covers and
// costs no more (Optimum) or less (EveryMinimum): a cover holding p stays a
// cover, no dearer, with q instead. Only columns sharing p's rarest row can
// dominate it, so each p is compared with that row's columns only. Of two
// equal columns of equal cost the lower one stays.
namespace {

bool DropDominatedColumnsOn(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log,
                            const Incidence& incidence)
{
    bool changed = false;
    for (const int p : chart.open_columns) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(p)] & chart.open_rows;
        if (rows.None())
            continue;
        int rarest = -1;
        for (const int r : rows)
            if (rarest < 0 || incidence.Count(r) < incidence.Count(rarest))
                rarest = r;
        const int pCost = problem.cost[static_cast<std::size_t>(p)];
        for (const int* q = incidence.First(rarest); q != incidence.Last(rarest); ++q) {
            if (*q == p || !chart.IsOpen(*q))
                continue;
            const int qCost = problem.cost[static_cast<std::size_t>(*q)];
            if (qCost > pCost || (dominance == Dominance::EveryMinimum && qCost == pCost))
                continue;
            // `rows` are open rows, so q's whole column decides as its open
            // part would, one word operation less per candidate.
            if (!rows.SubsetOf(problem.columns[static_cast<std::size_t>(*q)]))
                continue;
            const RowSet qRows = problem.columns[static_cast<std::size_t>(*q)] & chart.open_rows;
            if (qCost == pCost && qRows == rows && *q > p)
                continue;  // the twin with the higher index goes instead
            chart.Close(p);
            changed = true;
            if (log) {
                CoverStep step;
                step.kind = CoverStep::Kind::TermDominated;
                step.term = p;
                step.by_term = *q;
                step.after = StateOf(problem, chart);
                log->push_back(std::move(step));
            }
            break;
        }
    }
    return changed;
}

// Reduce, keeping the incidence of its last round in `settled`: where that
// round changed nothing, it is the incidence of the reduced chart, which the
// bound needs next. Building it is a quarter of the time of a search on
// charts of many columns; `settled` holds nothing where the round that
// ended the reduction built none.
bool ReduceKeeping(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log, int* rounds,
                   std::optional<Incidence>& settled)
{
    std::optional<RowSet> columnsReducedOn;  // the open rows of the last column dominance
    for (;;) {
        settled.reset();
        if (rounds)
            ++*rounds;
        bool infeasible = false;
        bool changed = ChooseEssentials(problem, chart, infeasible, log);
        if (infeasible)
            return false;
        if (chart.open_rows.None())
            return true;
        changed |= DropDominatedRows(problem, chart, log);
        // Closing columns leaves every column's open rows as they were and
        // takes dominators away, never adds one: on the rows the last pass
        // saw, column dominance finds nothing new, and the round that would
        // only confirm it is spared (the bound then builds the incidence).
        if (columnsReducedOn == chart.open_rows)
            return true;
        columnsReducedOn = chart.open_rows;
        settled.emplace(problem, chart);
        changed |= DropDominatedColumnsOn(problem, chart, dominance, log, *settled);
        if (!changed)
            return true;
    }
}

}  // namespace

bool DropDominatedColumns(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log)
{
    return DropDominatedColumnsOn(problem, chart, dominance, log, Incidence(problem, chart));
}

bool Reduce(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log, int* rounds)
{
    std::optional<Incidence> settled;
    return ReduceKeeping(problem, chart, dominance, log, rounds, settled);
}

// Local search on an independent set: a taken row x whose removal frees two
// rows that do not neighbour each other is swapped for them, and free rows
// are added, until no such swap is left ((1,2)-swaps). Each swap adds a row.
void ImproveBySwaps(Bound& bound, const RowSet& coverable, const std::array<RowSet, RowSet::kRows>& neighbours,
                    const std::array<int, RowSet::kRows>& cheapest)
{
    const auto add = [&](int r) {
        bound.independent.Set(r);
        bound.cost += cheapest[static_cast<std::size_t>(r)];
        bound.cheapest[static_cast<std::size_t>(r)] = cheapest[static_cast<std::size_t>(r)];
        ++bound.rows;
    };
    for (bool improved = true; improved;) {
        improved = false;
        // The rows with exactly one taken neighbour, grouped by that one.
        std::array<RowSet, RowSet::kRows> freedBy{};
        for (const int v : coverable - bound.independent) {
            const RowSet taken = neighbours[static_cast<std::size_t>(v)] & bound.independent;
            const int x = taken.Next();
            if (x < RowSet::kRows && taken.Next(x + 1) == RowSet::kRows)
                freedBy[static_cast<std::size_t>(x)].Set(v);
        }
        // One swap per round: it changes the taken rows the loop walks.
        for (const int x : bound.independent) {
            if (improved)
                break;
            const RowSet freed = freedBy[static_cast<std::size_t>(x)];
            for (int v = freed.Next(); v < RowSet::kRows && !improved; v = freed.Next(v + 1)) {
                const RowSet partners = freed - neighbours[static_cast<std::size_t>(v)];
                if (partners.None())
                    continue;
                bound.independent.Reset(x);
                bound.cost -= cheapest[static_cast<std::size_t>(x)];
                --bound.rows;
                add(v);
                RowSet blocked;
                for (const int t : bound.independent)
                    blocked |= neighbours[static_cast<std::size_t>(t)];
                for (RowSet open = coverable - blocked; open.Any();
                     open -= neighbours[static_cast<std::size_t>(open.Next())])
                    add(open.Next());
                improved = true;
            }
        }
    }
}

// Two greedy independent sets, and the better one is the bound: rows with
// the fewest columns first, and rows with the smallest remaining
// neighbourhood first (the neighbours of a row are the rows sharing a column
// with it). Neither wins everywhere: on a chart where every column covers one
// row of each of two classes, the rarer-column order finds the larger class,
// while the neighbourhood order copes better with charts thinned out by the
// search. Any cover needs a distinct column for each taken row, hence at
// least the sum of their cheapest columns. Cost: O(incidence * 4 words) for
// the neighbourhoods, then O(taken * rows * 4 words).
// The neighbourhood order counts rows once per candidate and step, a
// popcount each, which the profile shows as a noticeable part of the search
// when it goes through libgcc: the Debian baseline has no POPCNT
// instruction, so the function is
// built twice and the loader picks the one the processor runs. Both count
// the same, so the bound does not depend on the machine.
namespace {

POPCNT_CLONES
Bound LowerBoundOn(const CoverProblem& problem, const Chart& chart, const Incidence& incidence)
{
    std::array<RowSet, RowSet::kRows> neighbours{};
    std::array<int, RowSet::kRows> cheapest{};
    RowSet coverable;
    int branchRow = -1;
    for (const int r : chart.open_rows) {
        if (incidence.Count(r) == 0)
            continue;
        coverable.Set(r);
        const auto i = static_cast<std::size_t>(r);
        cheapest[i] = std::numeric_limits<int>::max();
        for (const int* c = incidence.First(r); c != incidence.Last(r); ++c) {
            neighbours[i] |= problem.columns[static_cast<std::size_t>(*c)];
            cheapest[i] = std::min(cheapest[i], problem.cost[static_cast<std::size_t>(*c)]);
        }
        neighbours[i] &= chart.open_rows;
        if (branchRow < 0 || incidence.Count(r) < incidence.Count(branchRow))
            branchRow = r;
    }
    const auto take = [&](Bound& bound, int r) {
        bound.cost += cheapest[static_cast<std::size_t>(r)];
        ++bound.rows;
        bound.independent.Set(r);
        bound.cheapest[static_cast<std::size_t>(r)] = cheapest[static_cast<std::size_t>(r)];
    };

    Bound byColumns;
    {
        std::array<int, RowSet::kRows> order{};
        int rows = 0;
        for (const int r : coverable)
            order[static_cast<std::size_t>(rows++)] = r;
        std::stable_sort(order.begin(), order.begin() + rows,
                         [&](int a, int b) { return incidence.Count(a) < incidence.Count(b); });
        RowSet blocked;
        for (int i = 0; i < rows; ++i) {
            const int r = order[static_cast<std::size_t>(i)];
            if (!blocked.Test(r)) {
                take(byColumns, r);
                blocked |= neighbours[static_cast<std::size_t>(r)];
            }
        }
    }

    Bound byNeighbours;
    for (RowSet candidates = coverable; candidates.Any();) {
        int best = -1;
        int bestDegree = 0;
        // Written out with Next rather than in a lambda, so that the count
        // is compiled in this function (see the attribute above).
        for (int r = candidates.Next(); r < RowSet::kRows; r = candidates.Next(r + 1)) {
            const int degree = (neighbours[static_cast<std::size_t>(r)] & candidates).Count();
            if (best < 0 || degree < bestDegree) {
                best = r;
                bestDegree = degree;
            }
        }
        take(byNeighbours, best);
        candidates -= neighbours[static_cast<std::size_t>(best)];
    }

    Bound& bound = byNeighbours.cost > byColumns.cost ? byNeighbours : byColumns;
    ImproveBySwaps(bound, coverable, neighbours, cheapest);
    bound.branch_row = branchRow;
    return bound;
}

// The bound of a chart just reduced: on the incidence the reduction left, or
// on one built for it.
Bound LowerBoundAfter(const CoverProblem& problem, const Chart& chart, const std::optional<Incidence>& settled)
{
    return settled ? LowerBoundOn(problem, chart, *settled) : LowerBoundOn(problem, chart, Incidence(problem, chart));
}

}  // namespace

Bound LowerBound(const CoverProblem& problem, const Chart& chart)
{
    return LowerBoundOn(problem, chart, Incidence(problem, chart));
}

bool DropColumnsOverBound(const CoverProblem& problem, Chart& chart, const Bound& bound, std::int64_t limit)
{
    bool changed = false;
    for (const int c : chart.open_columns) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        if (rows.None())
            continue;
        std::int64_t saved = 0;
        for (const int r : rows& bound.independent)
            saved += bound.cheapest[static_cast<std::size_t>(r)];
        if (!rows.Intersects(bound.independent))
            saved += bound.filler;
        if (chart.cost + problem.cost[static_cast<std::size_t>(c)] + bound.cost - saved >= limit) {
            chart.Close(c);
            changed = true;
        }
    }
    return changed;
}

namespace {

// The open columns of the branch row, those covering the most open rows
// first, then the cheaper: a good cover early makes the bound cut sooner.
// Built for POPCNT as well, as LowerBound is.
POPCNT_CLONES
std::vector<int> BranchColumns(const CoverProblem& problem, const Chart& chart, int row)
{
    std::vector<std::pair<int, int>> ranked;  // (-gain, column)
    for (const int c : chart.open_columns) {
        const RowSet& rows = problem.columns[static_cast<std::size_t>(c)];
        if (rows.Test(row))
            ranked.emplace_back(-(rows & chart.open_rows).Count(), c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        return problem.cost[static_cast<std::size_t>(a.second)] < problem.cost[static_cast<std::size_t>(b.second)];
    });
    std::vector<int> columns;
    for (const auto& [gain, c] : ranked)
        columns.push_back(c);
    return columns;
}

// With prices known, the column of least reduced cost is the one the
// relaxation would take: trying it first leads to a cover soonest.
void OrderByReducedCost(const CoverProblem& problem, const Chart& chart, const RowPrices& prices,
                        std::vector<int>& columns)
{
    std::vector<std::pair<double, int>> ranked;
    for (const int c : columns) {
        double rc = problem.cost[static_cast<std::size_t>(c)];
        for (const int r : problem.columns[static_cast<std::size_t>(c)] & chart.open_rows)
            rc -= std::max(0.0, prices[static_cast<std::size_t>(r)]);
        ranked.emplace_back(rc, c);
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < ranked.size(); ++i)
        columns[i] = ranked[i].second;
}

// Closes the columns a bound showed no cheaper cover holds and chooses
// those every cheaper cover holds.
void Fix(const CoverProblem& problem, Chart& chart, const std::vector<int>& close, const std::vector<int>& force)
{
    for (const int c : close)
        chart.Close(c);
    for (const int c : force)
        if (chart.IsOpen(c))
            Choose(problem, chart, c);
}

int CheapestOpen(const CoverProblem& problem, const Chart& chart)
{
    int cheapest = std::numeric_limits<int>::max();
    for (const int c : chart.open_columns)
        if (problem.columns[static_cast<std::size_t>(c)].Intersects(chart.open_rows))
            cheapest = std::min(cheapest, problem.cost[static_cast<std::size_t>(c)]);
    return cheapest == std::numeric_limits<int>::max() ? 0 : cheapest;
}

// Nodes a count takes before it starts again with the linear relaxation.
constexpr std::int64_t kQuickCountNodes = 300;

// Subgradient rounds per node; the prices carry over from parent to child.
constexpr int kLagrangeRounds = 30;
// The root's prices start every node below it, so they are worth more rounds.
constexpr int kLagrangeRootRounds = 300;

struct Searcher {
    const CoverProblem& problem;
    std::int64_t work_limit;
    int columns;        // fixed number of further columns, or -1
    std::size_t start;  // columns chosen in the chart the search starts from
    bool priced;        // the root's prices are given (already near the best)
    CoverLp* lp;        // the relaxation of the root chart, or null
    std::int64_t base;  // the root chart's cost (the relaxation counts from it)
    CoverSearch result;
    bool found = false;
    bool stopped = false;
    // The bound of each node on the path from the root. A new best cover
    // can close an ancestor at once: its bound then reaches the new cost,
    // and every node below it returns without trying its other branches.
    std::vector<std::int64_t> path;
    std::size_t unwind = std::numeric_limits<std::size_t>::max();

    void Improve(const Chart& chart)
    {
        found = true;
        result.cost = chart.cost;
        result.cover = chart.chosen;
        for (std::size_t depth = 0; depth < path.size(); ++depth)
            if (path[depth] >= result.cost) {
                unwind = depth;
                break;
            }
    }

    // What a bound did to a node: closed it (or found it covered), fixed
    // columns (reduce and bound again), or left it to branch on.
    enum class Outcome { Closed, Fixed, Branch };

    // Closes the node when `floor` (a lower bound on its cheapest cover)
    // reaches the best cover.
    bool CutOff(std::int64_t floor)
    {
        if (floor < result.cost)
            return false;
        ++result.stats.bound_cuts;
        return true;
    }

    // Reduction, the cover when nothing is left open, and the bound from
    // independent rows (lifted by the cheapest open column per further
    // column where their number is fixed) with the limit bound's closing.
    Outcome ReduceAndBound(Chart& chart, Bound& bound)
    {
        std::optional<Incidence> settled;
        if (!ReduceKeeping(problem, chart, Dominance::Optimum, nullptr, &result.stats.reduction_rounds, settled))
            return Outcome::Closed;
        if (chart.open_rows.None()) {
            if (!found || chart.cost < result.cost)
                Improve(chart);
            return Outcome::Closed;
        }
        bound = LowerBoundAfter(problem, chart, settled);
        if (columns >= 0) {
            const int left = columns - static_cast<int>(chart.chosen.size() - start);
            if (left < bound.rows)
                return Outcome::Closed;
            if (left > bound.rows) {
                bound.filler = CheapestOpen(problem, chart);
                bound.cost += static_cast<std::int64_t>(left - bound.rows) * bound.filler;
            }
        }
        if (found && CutOff(chart.cost + bound.cost))
            return Outcome::Closed;
        if (found && DropColumnsOverBound(problem, chart, bound, result.cost))
            return Outcome::Fixed;
        return Outcome::Branch;
    }

    // The Lagrangian bound, and the columns its reduced costs fix.
    Outcome LagrangeStep(Chart& chart, RowPrices& prices)
    {
        const int left = columns >= 0 ? columns - static_cast<int>(chart.chosen.size() - start) : -1;
        const LagrangeResult lagrange = LagrangeBound(problem, chart, left, result.cost - chart.cost, prices,
                                                      path.empty() && !priced ? kLagrangeRootRounds : kLagrangeRounds);
        if (CutOff(chart.cost + lagrange.bound))
            return Outcome::Closed;
        if (lagrange.close.empty() && lagrange.force.empty())
            return Outcome::Branch;
        Fix(problem, chart, lagrange.close, lagrange.force);
        return Outcome::Fixed;
    }

    // The relaxation itself only where the cheap bound neither closes the
    // node nor fixes a column: a node it does not close is branched on, and
    // there its exact bound and fixing pay.
    Outcome RelaxationStep(Chart& chart, RowPrices& prices)
    {
        bool failed = false;
        if (!lp->SolveNode(chart, failed))
            return failed ? Outcome::Branch : Outcome::Closed;  // closed: no cover
        if (CutOff(base + LpCeil(lp->Value())))
            return Outcome::Closed;
        std::vector<int> close;
        std::vector<int> force;
        lp->Fixing(chart, result.cost - base, close, force);
        prices = lp->Prices();
        if (close.empty() && force.empty())
            return Outcome::Branch;
        Fix(problem, chart, close, force);
        return Outcome::Fixed;
    }

    // The bounds in turn, from the cheapest, until one closes the node or
    // none fixes a column any more; every fixing starts again at the
    // reduction. Before a first cover only the reduction and its bound run.
    Outcome SettleNode(Chart& chart, RowPrices& prices, Bound& bound)
    {
        for (;;) {
            Outcome outcome = ReduceAndBound(chart, bound);
            if (outcome == Outcome::Branch && found)
                outcome = LagrangeStep(chart, prices);
            if (outcome == Outcome::Branch && found && lp)
                outcome = RelaxationStep(chart, prices);
            if (outcome != Outcome::Fixed)
                return outcome;
        }
    }

    // One child per open column of the branch row, the likeliest first;
    // each later sibling leaves out the columns tried before it.
    void Branch(Chart& chart, const RowPrices& prices, const Bound& bound)
    {
        std::vector<int> branches = BranchColumns(problem, chart, bound.branch_row);
        if (found)
            OrderByReducedCost(problem, chart, prices, branches);
        const std::size_t depth = path.size();
        path.push_back(chart.cost + bound.cost);
        for (const int column : branches) {
            Chart child = chart;
            Choose(problem, child, column);
            Visit(std::move(child), prices);
            if (stopped)
                break;
            if (unwind <= depth) {
                if (unwind == depth)
                    unwind = std::numeric_limits<std::size_t>::max();
                ++result.stats.bound_cuts;
                break;
            }
            chart.Close(column);  // later siblings cover the row otherwise
        }
        path.pop_back();
    }

    void Visit(Chart chart, RowPrices prices)
    {
        ++result.stats.nodes;
        if (found && result.stats.nodes > work_limit) {
            stopped = true;
            return;
        }
        Bound bound;
        if (SettleNode(chart, prices, bound) == Outcome::Branch)
            Branch(chart, prices, bound);
    }
};

// Counts (and, when asked, lists) the covers of one chart that cost exactly
// `target` more, a target no cover of the chart can beat. A chart whose open
// rows fall apart into blocks sharing no column is counted block by block:
// its covers are every combination of minimal covers of the blocks, so the
// count is a product instead of one leaf per cover. That is where charts
// with hundreds of minimal covers spend their time otherwise: a choice in
// one corner of the map that does not touch another corner.
struct Counter {
    const CoverProblem& problem;
    std::int64_t work_limit;
    std::int64_t cap;       // counts saturate here
    bool list;              // keep the covers, not only their number
    CoverLp* lp = nullptr;  // the relaxation of the chart the count starts from, or null
    std::int64_t base = 0;  // that chart's cost (the relaxation counts from it)
    bool late = false;      // the work limit stopped the count
    std::int64_t nodes = 0;

    struct Found {
        std::int64_t count = 0;
        std::vector<std::vector<int>> covers;  // columns chosen below the call, when listing
    };

    void Add(Found& into, Found&& more) const
    {
        into.count = std::min(cap, into.count + more.count);
        if (list)
            for (auto& cover : more.covers)
                if (static_cast<std::int64_t>(into.covers.size()) < cap)
                    into.covers.push_back(std::move(cover));
    }

    // The rows of `chart` that share a column, directly or through other
    // rows, with `row`.
    RowSet BlockOf(const Chart& chart, int row) const
    {
        RowSet block;
        block.Set(row);
        for (RowSet grown = block;;) {
            for (const int c : chart.open_columns) {
                const RowSet& rows = problem.columns[static_cast<std::size_t>(c)];
                if (rows.Intersects(block))
                    grown |= rows & chart.open_rows;
            }
            if (grown == block)
                return block;
            block = grown;
        }
    }

    // The chart restricted to `block`: its rows open, the columns that cover
    // one of them open, nothing chosen.
    Chart Restrict(const Chart& chart, const RowSet& block) const
    {
        Chart part = chart;
        part.open_rows = block;
        part.chosen.clear();
        part.cost = 0;
        for (const int c : chart.open_columns)
            if (!problem.columns[static_cast<std::size_t>(c)].Intersects(block))
                part.Close(c);
        return part;
    }

    // Covers of a chart that falls apart into `blocks`: each block must take
    // its own minimum, and the blocks' minima must add up to `budget`; the
    // largest block's minimum is whatever the others leave, so only the
    // small ones are solved.
    Found CountBlocks(const Chart& chart, const std::vector<RowSet>& blocks, std::int64_t budget, RowPrices& prices)
    {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < blocks.size(); ++i)
            if (blocks[i].Count() > blocks[largest].Count())
                largest = i;
        std::vector<std::int64_t> minima(blocks.size(), 0);
        std::int64_t rest = budget;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i == largest)
                continue;
            const CoverSearch search = SolveCover(problem, Restrict(chart, blocks[i]), work_limit - nodes);
            nodes += search.stats.nodes;
            if (!search.proved) {
                late = true;
                return {};
            }
            minima[i] = search.cost;
            rest -= search.cost;
        }
        minima[largest] = rest;
        Found product;
        product.count = 1;
        if (list)
            product.covers.push_back(chart.chosen);
        for (std::size_t i = 0; i < blocks.size() && product.count > 0; ++i) {
            if (minima[i] <= 0)
                return {};
            RowPrices blockPrices = prices;
            // The relaxation holds every row of the whole chart, so it
            // cannot bound a block alone.
            CoverLp* const whole = std::exchange(lp, nullptr);
            const Found part = Visit(Restrict(chart, blocks[i]), minima[i], blockPrices);
            lp = whole;
            if (late)
                return {};
            product.count = part.count == 0 ? 0 : std::min(cap, product.count * part.count);
            if (list) {
                std::vector<std::vector<int>> combined;
                for (const auto& head : product.covers)
                    for (const auto& tail : part.covers) {
                        if (static_cast<std::int64_t>(combined.size()) == cap)
                            break;
                        combined.push_back(head);
                        combined.back().insert(combined.back().end(), tail.begin(), tail.end());
                    }
                product.covers = std::move(combined);
            }
        }
        if (product.count == 0)
            product.covers.clear();
        return product;
    }

    // The covers of `chart` costing exactly `target` (counted from the
    // chart's own cost).
    Found Visit(Chart chart, std::int64_t target, RowPrices& prices)
    {
        if (++nodes > work_limit) {
            late = true;
            return {};
        }
        // Every cover of that cost has this many columns.
        const int terms = static_cast<int>((target + chart.cost) / kTermCost);
        const std::size_t start = chart.chosen.size();
        target += chart.cost;
        Bound bound;
        for (;;) {
            std::optional<Incidence> settled;
            if (!ReduceKeeping(problem, chart, Dominance::EveryMinimum, nullptr, nullptr, settled) ||
                chart.cost > target)
                return {};
            if (chart.open_rows.None()) {
                if (chart.cost != target)
                    return {};
                Found leaf;
                leaf.count = 1;
                if (list)
                    leaf.covers.emplace_back(chart.chosen.begin() + static_cast<std::ptrdiff_t>(start),
                                             chart.chosen.end());
                return leaf;
            }
            bound = LowerBoundAfter(problem, chart, settled);
            const int left = terms - static_cast<int>(chart.chosen.size());
            if (left < bound.rows)
                return {};
            if (left > bound.rows) {
                bound.filler = CheapestOpen(problem, chart);
                bound.cost += static_cast<std::int64_t>(left - bound.rows) * bound.filler;
            }
            if (chart.cost + bound.cost > target)
                return {};
            if (DropColumnsOverBound(problem, chart, bound, target + 1))
                continue;
            // As in the search for the minimum; a column or a cover reaching
            // target + 1 cannot be in a minimal cover.
            const LagrangeResult lagrange = LagrangeBound(problem, chart, left, target + 1 - chart.cost, prices,
                                                          nodes == 1 ? kLagrangeRootRounds : kLagrangeRounds);
            if (chart.cost + lagrange.bound > target)
                return {};
            if (lagrange.close.empty() && lagrange.force.empty()) {
                if (!lp)
                    break;
                // As in the search: the exact relaxation where the cheap
                // bound neither closes the node nor fixes a column.
                bool failed = false;
                if (!lp->SolveNode(chart, failed)) {
                    if (failed)
                        break;
                    return {};  // no cover
                }
                if (base + LpCeil(lp->Value()) > target)
                    return {};
                std::vector<int> close;
                std::vector<int> force;
                lp->Fixing(chart, target + 1 - base, close, force);
                prices = lp->Prices();
                if (close.empty() && force.empty())
                    break;
                Fix(problem, chart, close, force);
                continue;
            }
            Fix(problem, chart, lagrange.close, lagrange.force);
        }
        std::vector<RowSet> blocks;
        for (RowSet left = chart.open_rows; left.Any();) {
            blocks.push_back(BlockOf(chart, left.Next()));
            left -= blocks.back();
        }
        if (blocks.size() > 1) {
            Chart head = chart;
            head.chosen.erase(head.chosen.begin(), head.chosen.begin() + static_cast<std::ptrdiff_t>(start));
            return CountBlocks(head, blocks, target - chart.cost, prices);
        }
        Found found;
        std::vector<int> columns = BranchColumns(problem, chart, bound.branch_row);
        // A count past the limit ends as soon as enough covers are found,
        // so the branches that lead to covers soonest go first.
        OrderByReducedCost(problem, chart, prices, columns);
        // Each cover is reached once: in the branch of the first of the
        // row's columns it holds, since earlier ones are closed there.
        for (const int c : columns) {
            Chart child = chart;
            Choose(problem, child, c);
            const std::vector<int> prefix(child.chosen.begin() + static_cast<std::ptrdiff_t>(start),
                                          child.chosen.end());
            RowPrices childPrices = prices;
            Found below =
                Visit(std::move(child), target - chart.cost - problem.cost[static_cast<std::size_t>(c)], childPrices);
            if (late)
                return {};
            for (auto& cover : below.covers)
                cover.insert(cover.begin(), prefix.begin(), prefix.end());
            Add(found, std::move(below));
            if (found.count >= cap)
                break;
            chart.Close(c);
        }
        return found;
    }
};

}  // namespace

CoverProblem UnitCost(CoverProblem problem)
{
    std::fill(problem.cost.begin(), problem.cost.end(), 1);
    return problem;
}

CoverSearch SolveCover(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                       const CoverSearch* incumbent, int columns, CoverLp* lp)
{
    Searcher searcher{problem,
                      work_limit,
                      columns,
                      chart.chosen.size(),
                      lp != nullptr && lp->Solved(),
                      lp,
                      chart.cost,
                      {},
                      false,
                      false,
                      {},
                      std::numeric_limits<std::size_t>::max()};
    if (incumbent) {
        searcher.found = true;
        searcher.result.cover = incumbent->cover;
        searcher.result.cost = chart.cost;
        for (const int c : incumbent->cover)
            searcher.result.cost += problem.cost[static_cast<std::size_t>(c)];
    }
    RowPrices prices;
    prices.fill(-1.0);
    if (lp && lp->Solved())
        prices = lp->Prices();
    searcher.Visit(chart, prices);
    searcher.result.proved = !searcher.stopped;
    std::sort(searcher.result.cover.begin(), searcher.result.cover.end());
    return searcher.result;
}

namespace {

// A count of one search: the covers found below `head`, the columns fixed
// before it.
struct Tally {
    std::int64_t count = 0;
    bool late = false;  // the work limit came first
    std::vector<std::vector<int>> covers;
};

CoverCount Settle(Tally tally, int limit, bool list, const std::vector<int>& head = {})
{
    CoverCount result;
    result.complete = !tally.late;
    result.more = tally.count > limit;
    result.count = static_cast<int>(std::min<std::int64_t>(tally.count, limit));
    if (!list)
        return result;
    for (auto& cover : tally.covers) {
        if (static_cast<int>(result.covers.size()) == limit)
            break;
        cover.insert(cover.end(), head.begin(), head.end());
        std::sort(cover.begin(), cover.end());
        result.covers.push_back(std::move(cover));
    }
    return result;
}

// The count with the relaxation at the nodes, on the chart reduced first.
CoverCount CountWithRelaxation(const CoverProblem& problem, std::int64_t target, std::int64_t work_limit, int limit,
                               bool list)
{
    Chart root = RootChart(problem);
    if (!Reduce(problem, root, Dominance::EveryMinimum, nullptr) || root.cost > target)
        return Settle({}, limit, list);
    const int terms = static_cast<int>(target / kTermCost) - static_cast<int>(root.chosen.size());
    CoverLp relaxation(problem, root, terms);
    Counter counter{problem,  work_limit - relaxation.Solves(), static_cast<std::int64_t>(limit) + 1, list, &relaxation,
                    root.cost};
    RowPrices prices;
    prices.fill(-1.0);
    if (relaxation.Solved())
        prices = relaxation.Prices();
    Counter::Found found = counter.Visit(root, target - root.cost, prices);
    return Settle({found.count, counter.late, std::move(found.covers)}, limit, list, root.chosen);
}

// Covers the walk from known ones settles a count with: more than `limit`
// found, so the count is complete.
std::optional<CoverCount> SettledByWalk(const CoverProblem& problem, const std::vector<std::vector<int>>& from,
                                        const std::vector<std::vector<int>>& symmetries, int limit, bool list)
{
    std::vector<std::vector<int>> walk = CoversByMoves(problem, from, symmetries, limit + 1);
    if (static_cast<int>(walk.size()) <= limit)
        return std::nullopt;
    walk.pop_back();
    return Settle({static_cast<std::int64_t>(limit) + 1, false, std::move(walk)}, limit, list);
}

// A lower bound on the number of minimal covers, from one of them, `cover`
// (of cost `target`), as a product of independent choices. Column c of the
// cover may give way to any column of the same cost that covers c's own
// rows (those no other column of the cover covers). Exchanges at a set S of
// the cover's columns combine freely when no row is covered by columns of S
// alone except a column's own rows: then each combination still covers
// every row at the same cost. The combinations are distinct covers, since
// two exchanges taking the same column, or one taking a column the cover
// has, would leave a cover cheaper than `target`, the proved minimum the
// count is asked for. So the count is at least the product of
// (1 + alternatives) over S. Cost: a pass over the columns per column of
// the cover. Gives 0 for a list that is not a cover of that cost.
std::int64_t IndependentChoices(const CoverProblem& problem, const std::vector<int>& cover, std::int64_t target,
                                std::int64_t enough)
{
    std::int64_t cost = 0;
    RowSet covered;
    for (const int c : cover) {
        cost += problem.cost[static_cast<std::size_t>(c)];
        covered |= problem.columns[static_cast<std::size_t>(c)];
    }
    if (cost != target || !problem.rows.SubsetOf(covered))
        return 0;
    const std::size_t size = cover.size();
    if (size > static_cast<std::size_t>(RowSet::kRows))
        return 0;  // a minimal cover has a row of its own per column
    // Per row, the positions in `cover` of the columns covering it: at most
    // 256 positions, so a 256-bit set holds them.
    std::array<RowSet, RowSet::kRows> holders{};
    for (std::size_t i = 0; i < size; ++i)
        for (const int r : problem.columns[static_cast<std::size_t>(cover[i])] & problem.rows)
            holders[static_cast<std::size_t>(r)].Set(static_cast<int>(i));
    RowSet chosen;  // the positions in S
    std::int64_t product = 1;
    for (std::size_t i = 0; i < size && product <= enough; ++i) {
        const auto column = static_cast<std::size_t>(cover[i]);
        RowSet own;
        bool independent = true;
        for (const int r : problem.columns[column] & problem.rows) {
            const RowSet& by = holders[static_cast<std::size_t>(r)];
            if (by.Count() == 1) {
                own.Set(r);
                continue;
            }
            // A shared row that S with i would hold alone.
            bool outside = false;
            for (const int j : by)
                if (static_cast<std::size_t>(j) != i && !chosen.Test(j)) {
                    outside = true;
                    break;
                }
            independent = independent && outside;
        }
        if (!independent)
            continue;
        std::int64_t alternatives = 0;
        for (std::size_t a = 0; a < problem.columns.size(); ++a)
            if (a != column && problem.cost[a] == problem.cost[column] && own.SubsetOf(problem.columns[a]))
                ++alternatives;
        if (alternatives == 0)
            continue;
        chosen.Set(static_cast<int>(i));
        product *= 1 + alternatives;
    }
    return product;
}

// Covers the relaxed count lists before it walks from them: enough to meet
// several orbits, few enough to cost a small part of a whole count.
constexpr int kWalkSeeds = 64;

}  // namespace

CoverCount CountMinimalCovers(const CoverProblem& problem, std::int64_t target, std::int64_t work_limit, int limit,
                              bool list, const KnownCovers* known)
{
    // A count past the limit that independent exchanges already show needs
    // neither the walk nor a search; a list does, to name its covers.
    if (known && limit > 0 && !list &&
        IndependentChoices(problem, known->minimal, target, limit) > static_cast<std::int64_t>(limit))
        return Settle({static_cast<std::int64_t>(limit) + 1, false, {}}, limit, false);
    if (known && limit > 0) {
        if (auto settled = SettledByWalk(problem, {known->minimal}, known->symmetries, limit, list))
            return *settled;
    }
    RowPrices prices;
    prices.fill(-1.0);
    // Most charts are counted within a few hundred nodes, less than building
    // the relaxation costs; the rest, near-symmetric charts above all, where
    // the Lagrangian bound stays below the minimum, are counted again with
    // the relaxation at the nodes.
    Counter quick{problem, std::min(work_limit, kQuickCountNodes), static_cast<std::int64_t>(limit) + 1, list};
    Counter::Found found = quick.Visit(RootChart(problem), target, prices);
    if (!quick.late || work_limit <= kQuickCountNodes)
        return Settle({found.count, quick.late, std::move(found.covers)}, limit, list);
    work_limit -= quick.nodes;
    // Where a function has symmetries and the count is large, a few covers
    // listed by search and their orbits usually hold more than `limit` long
    // before the search alone has found them. Without symmetries the walk
    // from the one cover above already had its chance.
    if (known && !known->symmetries.empty() && limit > kWalkSeeds) {
        CoverCount seeds = CountWithRelaxation(problem, target, work_limit, kWalkSeeds, true);
        if (!seeds.more)
            return seeds;
        if (auto settled = SettledByWalk(problem, seeds.covers, known->symmetries, limit, list))
            return *settled;
    }
    return CountWithRelaxation(problem, target, work_limit, limit, list);
}

}  // namespace termwerk::exact::detail
