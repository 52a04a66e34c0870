#include "exact/minimum.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "exact/cover.hpp"
#include "exact/primes.hpp"
#include "exact/symmetry.hpp"
#include "exact/text.hpp"

namespace termwerk::exact {

using detail::Bound;
using detail::Chart;
using detail::ChartOfPrimes;
using detail::CountMinimalCovers;
using detail::CoverCount;
using detail::CoverProblem;
using detail::CoverSearch;
using detail::Dominance;
using detail::KnownCovers;
using detail::kTermCost;
using detail::LowerBound;
using detail::PrimeCubes;
using detail::PrimeSymmetries;
using detail::Reduce;
using detail::RootChart;
using detail::SolveFewestThenCheapest;
using detail::SolvePhase;
using detail::StateOf;
using detail::StepLog;
using detail::UnitCost;

namespace {

std::vector<Cube> CubesOf(const std::vector<Cube>& primes, const std::vector<int>& columns)
{
    std::vector<Cube> cubes;
    for (const int c : columns)
        cubes.push_back(primes[static_cast<std::size_t>(c)]);
    std::sort(cubes.begin(), cubes.end(), CoverOrder);
    return cubes;
}

// The search's first choice told branch by branch for the page that explains
// it: each column of `row` chosen in turn, earlier ones left out, and the
// fewest columns the rest then needs, found by a search of its own within
// `work_limit` nodes in all. Costs up to one search per column of `row`, so
// only a caller that records the steps pays it.
std::vector<CoverStep::Try> FirstChoices(const CoverProblem& problem, const Chart& start, int row,
                                         std::int64_t work_limit)
{
    std::vector<CoverStep::Try> tries;
    if (row < 0)
        return tries;
    const CoverProblem unit = UnitCost(problem);
    Chart rest = start;
    std::int64_t left = work_limit;
    for (int c = 0; c < static_cast<int>(problem.columns.size()); ++c) {
        if (!rest.IsOpen(c) || !problem.columns[static_cast<std::size_t>(c)].Test(row))
            continue;
        CoverStep::Try t;
        t.term = c;
        t.settled = problem.columns[static_cast<std::size_t>(c)] & rest.open_rows;
        // The rest without the rows `c` settles, `c` itself counted apart:
        // a phase's relaxation and dive read the chart's open columns only.
        Chart child = rest;
        child.open_rows -= problem.columns[static_cast<std::size_t>(c)];
        child.Close(c);
        if (child.open_rows.None()) {
            t.best_terms = 1;
        } else if (left > 0) {
            // The same method as the search itself: on near-symmetric charts
            // a search without the relaxation ran into the work limit here.
            const CoverSearch search = SolvePhase(unit, child, left, nullptr, -1);
            left -= search.stats.Work();
            if (search.proved)
                t.best_terms = search.cover.empty() ? 0 : 1 + static_cast<int>(search.cost);
        }
        tries.push_back(t);
        rest.Close(c);
    }
    return tries;
}

std::int64_t CostOf(const ExactResult& result) { return result.terms * kTermCost + result.literals; }

}  // namespace

ExactResult MinimiseExact(const TruthFunction& f, Form form, const ExactParams& params)
{
    if (f.n < 1 || f.n > kExactMaxVariables)
        throw std::invalid_argument("MinimiseExact: n must lie in 1 .. 8");
    const RowSet all = RowSet::All(f.n);
    ExactResult result;
    result.n = f.n;
    result.form = form;
    result.on = f.OnSet(form) & all;
    result.primes = PrimeCubes(f.n, result.on | (f.free & all));

    const CoverProblem problem = ChartOfPrimes(result.primes, result.on, f.n);
    Chart chart = RootChart(problem);
    StepLog* log = params.record_steps ? &result.steps : nullptr;
    // The root reduction is the part of the method a reader follows step by
    // step; a chart of primes always has a cover, so it cannot fail here.
    Reduce(problem, chart, Dominance::Optimum, log, &result.stats.reduction_rounds);

    std::vector<int> cover = chart.chosen;
    if (chart.open_rows.Any()) {
        Chart start = chart;
        start.chosen.clear();
        start.cost = 0;
        const CoverSearch search = SolveFewestThenCheapest(problem, start, params.work_limit);
        cover.insert(cover.end(), search.cover.begin(), search.cover.end());
        result.proved = search.proved;
        result.stats += search.stats;
        if (log) {
            // Only the page that explains the method shows the root's bound.
            const Bound bound = LowerBound(problem, chart);
            CoverStep step;
            step.kind = CoverStep::Kind::Branch;
            step.branches = search.stats.Work();
            step.lower_bound = bound.rows;
            step.bound_rows = bound.independent;
            step.row = bound.branch_row;
            step.tries = FirstChoices(problem, start, bound.branch_row, params.work_limit);
            Chart after = chart;
            for (const int c : search.cover) {
                after.chosen.push_back(c);
                after.open_rows -= problem.columns[static_cast<std::size_t>(c)];
                after.Close(c);
            }
            step.after = StateOf(problem, after);
            log->push_back(std::move(step));
        }
    }
    std::sort(cover.begin(), cover.end());
    result.cover = CubesOf(result.primes, cover);
    result.terms = static_cast<int>(result.cover.size());
    for (const Cube& cube : result.cover)
        result.literals += cube.Literals();

    if (log) {
        Chart done = RootChart(problem);
        done.open_rows = RowSet{};
        done.open_columns.Clear();
        done.chosen = cover;
        CoverStep step;
        step.kind = CoverStep::Kind::Result;
        step.after = StateOf(problem, done);
        log->push_back(std::move(step));
    }

    if (params.count_solutions && result.proved) {
        const KnownCovers known{cover, PrimeSymmetries(result.n, result.on, result.primes)};
        const CoverCount counted =
            CountMinimalCovers(problem, CostOf(result), params.count_work_limit, params.solution_limit, false, &known);
        SolutionCount count;
        count.count = counted.count;
        count.more = counted.more;
        count.complete = counted.complete;
        // Cut off before it met any cover, the count still has the one found.
        count.count = std::max(count.count, 1);
        result.solutions = count;
    }
    return result;
}

MinimalCovers MinimalSolutions(const ExactResult& result, int limit, std::int64_t work_limit)
{
    MinimalCovers solutions;
    if (!result.proved || limit <= 0) {
        solutions.complete = false;
        return solutions;
    }
    const CoverProblem problem = ChartOfPrimes(result.primes, result.on, result.n);
    KnownCovers known{{}, PrimeSymmetries(result.n, result.on, result.primes)};
    for (const Cube& cube : result.cover) {
        const auto at = std::find(result.primes.begin(), result.primes.end(), cube);
        if (at != result.primes.end())
            known.minimal.push_back(static_cast<int>(at - result.primes.begin()));
    }
    const bool whole = known.minimal.size() == result.cover.size();
    CoverCount counted = CountMinimalCovers(problem, CostOf(result), work_limit, limit, true, whole ? &known : nullptr);
    std::vector<std::vector<int>>& covers = counted.covers;
    solutions.more = counted.more;
    solutions.complete = counted.complete && !counted.more;
    // Column indices follow CoverOrder, so sorted index lists compare as the
    // covers written out do.
    std::sort(covers.begin(), covers.end());
    for (const auto& cover : covers)
        solutions.covers.push_back(CubesOf(result.primes, cover));
    if (solutions.covers.empty())
        solutions.covers.push_back(result.cover);
    return solutions;
}

}  // namespace termwerk::exact
