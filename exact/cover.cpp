#include "exact/cover.hpp"

#include <algorithm>
#include <array>
#include <limits>

namespace {

// Calls f(row) for each row of s, lowest first.
template <typename F>
void ForEachRow(const RowSet& s, F f)
{
    const auto& words = s.Words();
    for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = words[static_cast<std::size_t>(w)]; bits != 0; bits &= bits - 1)
            f(w * 64 + std::countr_zero(bits));
}

// Calls f(column) for each open column, lowest first.
template <typename F>
void ForEachOpenColumn(const Chart& chart, F f)
{
    for (std::size_t w = 0; w < chart.open_columns.size(); ++w)
        for (std::uint64_t bits = chart.open_columns[w]; bits != 0; bits &= bits - 1)
            f(static_cast<int>(w * 64) + std::countr_zero(bits));
}

// For each open row, its open columns that still cover an open row, as one
// flat list (rows in ascending order inside `begin`).
struct Incidence {
    std::array<int, RowSet::kRows + 1> begin{};
    std::vector<int> columns;

    Incidence(const CoverProblem& problem, const Chart& chart)
    {
        std::array<int, RowSet::kRows> count{};
        ForEachOpenColumn(chart, [&](int c) {
            ForEachRow(problem.columns[static_cast<std::size_t>(c)] & chart.open_rows,
                       [&](int r) { ++count[static_cast<std::size_t>(r)]; });
        });
        for (int r = 0; r < RowSet::kRows; ++r)
            begin[static_cast<std::size_t>(r) + 1] = begin[static_cast<std::size_t>(r)] + count[static_cast<std::size_t>(r)];
        columns.resize(static_cast<std::size_t>(begin[RowSet::kRows]));
        std::array<int, RowSet::kRows> fill{};
        ForEachOpenColumn(chart, [&](int c) {
            ForEachRow(problem.columns[static_cast<std::size_t>(c)] & chart.open_rows, [&](int r) {
                const auto i = static_cast<std::size_t>(r);
                columns[static_cast<std::size_t>(begin[i] + fill[i]++)] = c;
            });
        });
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

CoverProblem ChartOfPrimes(const std::vector<Cube>& primes, const RowSet& on, int n)
{
    CoverProblem problem;
    problem.rows = on;
    for (const Cube& prime : primes) {
        problem.columns.push_back(prime.Rows(n) & on);
        problem.cost.push_back(static_cast<int>(kTermCost) + prime.Literals());
    }
    return problem;
}

Chart RootChart(const CoverProblem& problem)
{
    Chart chart;
    chart.open_rows = problem.rows;
    const std::size_t columns = problem.columns.size();
    chart.open_columns.assign((columns + 63) / 64, ~std::uint64_t{0});
    if (columns % 64 != 0)
        chart.open_columns.back() = (std::uint64_t{1} << (columns % 64)) - 1;
    return chart;
}

ChartState StateOf(const CoverProblem& problem, const Chart& chart)
{
    ChartState state;
    const std::size_t columns = problem.columns.size();
    state.open_terms.assign(columns, false);
    state.chosen_terms.assign(columns, false);
    ForEachOpenColumn(chart, [&](int c) { state.open_terms[static_cast<std::size_t>(c)] = true; });
    for (const int c : chart.chosen)
        state.chosen_terms[static_cast<std::size_t>(c)] = true;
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
    ForEachOpenColumn(chart, [&](int c) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        twice |= once & rows;
        once |= rows;
    });
    if (!(chart.open_rows - once).None()) {
        infeasible = true;
        return false;
    }
    const RowSet single = once - twice;
    bool changed = false;
    ForEachRow(single, [&](int row) {
        if (!chart.open_rows.Test(row))
            return;  // settled by an essential column chosen just before
        int column = -1;
        ForEachOpenColumn(chart, [&](int c) {
            if (problem.columns[static_cast<std::size_t>(c)].Test(row))
                column = c;
        });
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
    });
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
    ForEachOpenColumn(chart, [&](int c) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        ForEachRow(rows, [&](int r) { implied[static_cast<std::size_t>(r)] &= rows; });
        seen |= rows;
    });
    bool changed = false;
    ForEachRow(chart.open_rows & seen, [&](int r) {
        if (!chart.open_rows.Test(r))
            return;
        RowSet dominated = implied[static_cast<std::size_t>(r)] & chart.open_rows;
        dominated.Reset(r);
        ForEachRow(dominated, [&](int s) {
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
        });
    });
    return changed;
}

// Column p is dominated by column q when q covers every open row p covers and
// costs no more (Optimum) or less (EveryMinimum): a cover holding p stays a
// cover, no dearer, with q instead. Only columns sharing p's rarest row can
// dominate it, so each p is compared with that row's columns only. Of two
// equal columns of equal cost the lower one stays.
bool DropDominatedColumns(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log)
{
    const Incidence incidence(problem, chart);
    bool changed = false;
    ForEachOpenColumn(chart, [&](int p) {
        const RowSet rows = problem.columns[static_cast<std::size_t>(p)] & chart.open_rows;
        if (rows.None())
            return;
        int rarest = -1;
        ForEachRow(rows, [&](int r) {
            if (rarest < 0 || incidence.Count(r) < incidence.Count(rarest))
                rarest = r;
        });
        const int pCost = problem.cost[static_cast<std::size_t>(p)];
        for (const int* q = incidence.First(rarest); q != incidence.Last(rarest); ++q) {
            if (*q == p || !chart.IsOpen(*q))
                continue;
            const int qCost = problem.cost[static_cast<std::size_t>(*q)];
            if (qCost > pCost || (dominance == Dominance::EveryMinimum && qCost == pCost))
                continue;
            const RowSet qRows = problem.columns[static_cast<std::size_t>(*q)] & chart.open_rows;
            if (!rows.SubsetOf(qRows))
                continue;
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
            return;
        }
    });
    return changed;
}

bool Reduce(const CoverProblem& problem, Chart& chart, Dominance dominance, StepLog* log, int* rounds)
{
    for (;;) {
        if (rounds)
            ++*rounds;
        bool infeasible = false;
        bool changed = ChooseEssentials(problem, chart, infeasible, log);
        if (infeasible)
            return false;
        if (chart.open_rows.None())
            return true;
        changed |= DropDominatedRows(problem, chart, log);
        changed |= DropDominatedColumns(problem, chart, dominance, log);
        if (!changed)
            return true;
    }
}

// Greedy independent set: rows with the fewest columns first, each taken when
// none of its columns covers a row taken before. Any cover needs a distinct
// column for each taken row, hence at least the sum of their cheapest columns.
Bound LowerBound(const CoverProblem& problem, const Chart& chart)
{
    const Incidence incidence(problem, chart);
    std::array<int, RowSet::kRows> order{};
    int rows = 0;
    ForEachRow(chart.open_rows, [&](int r) { order[static_cast<std::size_t>(rows++)] = r; });
    std::stable_sort(order.begin(), order.begin() + rows,
                     [&](int a, int b) { return incidence.Count(a) < incidence.Count(b); });
    Bound bound;
    RowSet blocked;
    for (int i = 0; i < rows; ++i) {
        const int r = order[static_cast<std::size_t>(i)];
        if (blocked.Test(r))
            continue;
        if (bound.branch_row < 0)
            bound.branch_row = r;
        int cheapest = std::numeric_limits<int>::max();
        for (const int* c = incidence.First(r); c != incidence.Last(r); ++c) {
            cheapest = std::min(cheapest, problem.cost[static_cast<std::size_t>(*c)]);
            blocked |= problem.columns[static_cast<std::size_t>(*c)];
        }
        bound.cost += cheapest;
        ++bound.rows;
    }
    return bound;
}

namespace {

struct Searcher {
    const CoverProblem& problem;
    std::chrono::steady_clock::time_point deadline;
    CoverSearch result;
    bool found = false;
    bool stopped = false;

    void Visit(Chart chart)
    {
        ++result.stats.nodes;
        if (found && std::chrono::steady_clock::now() > deadline) {
            stopped = true;
            return;
        }
        if (!Reduce(problem, chart, Dominance::Optimum, nullptr, &result.stats.reduction_rounds))
            return;
        if (chart.open_rows.None()) {
            if (!found || chart.cost < result.cost) {
                found = true;
                result.cost = chart.cost;
                result.cover = chart.chosen;
            }
            return;
        }
        const Bound bound = LowerBound(problem, chart);
        if (found && chart.cost + bound.cost >= result.cost) {
            ++result.stats.bound_cuts;
            return;
        }
        // The columns of the branch row, those covering the most open rows
        // first: a good cover early makes the bound cut sooner.
        std::vector<int> columns;
        ForEachOpenColumn(chart, [&](int c) {
            if (problem.columns[static_cast<std::size_t>(c)].Test(bound.branch_row))
                columns.push_back(c);
        });
        std::vector<int> gain(columns.size());
        for (std::size_t i = 0; i < columns.size(); ++i)
            gain[i] = (problem.columns[static_cast<std::size_t>(columns[i])] & chart.open_rows).Count();
        std::vector<std::size_t> order(columns.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            if (gain[a] != gain[b])
                return gain[a] > gain[b];
            return problem.cost[static_cast<std::size_t>(columns[a])] < problem.cost[static_cast<std::size_t>(columns[b])];
        });
        for (const std::size_t i : order) {
            Chart child = chart;
            Choose(problem, child, columns[i]);
            Visit(std::move(child));
            if (stopped)
                return;
            chart.Close(columns[i]);  // later siblings cover the row otherwise
        }
    }
};

struct Enumerator {
    const CoverProblem& problem;
    std::int64_t target;
    std::chrono::steady_clock::time_point deadline;
    const std::function<bool(const std::vector<int>&)>& visit;
    bool stopped = false;
    bool late = false;

    void Visit(Chart chart)
    {
        if (std::chrono::steady_clock::now() > deadline) {
            stopped = late = true;
            return;
        }
        if (!Reduce(problem, chart, Dominance::EveryMinimum, nullptr))
            return;
        if (chart.cost > target)
            return;
        if (chart.open_rows.None()) {
            if (chart.cost == target) {
                std::vector<int> cover = chart.chosen;
                std::sort(cover.begin(), cover.end());
                if (!visit(cover))
                    stopped = true;
            }
            return;
        }
        const Bound bound = LowerBound(problem, chart);
        if (chart.cost + bound.cost > target)
            return;
        std::vector<int> columns;
        ForEachOpenColumn(chart, [&](int c) {
            if (problem.columns[static_cast<std::size_t>(c)].Test(bound.branch_row))
                columns.push_back(c);
        });
        // Each cover is reached once: in the branch of the first of the
        // row's columns it holds, since earlier ones are closed there.
        for (const int c : columns) {
            Chart child = chart;
            Choose(problem, child, c);
            Visit(std::move(child));
            if (stopped)
                return;
            chart.Close(c);
        }
    }
};

}  // namespace

CoverSearch SolveCover(const CoverProblem& problem, const Chart& chart, std::chrono::steady_clock::time_point deadline)
{
    Searcher searcher{problem, deadline, {}};
    searcher.Visit(chart);
    searcher.result.proved = !searcher.stopped;
    std::sort(searcher.result.cover.begin(), searcher.result.cover.end());
    return searcher.result;
}

bool EnumerateMinimalCovers(const CoverProblem& problem, std::int64_t target,
                            std::chrono::steady_clock::time_point deadline,
                            const std::function<bool(const std::vector<int>&)>& visit)
{
    Enumerator enumerator{problem, target, deadline, visit};
    enumerator.Visit(RootChart(problem));
    return !enumerator.late;
}
