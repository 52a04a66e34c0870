#include "exact/minimum.hpp"

#include <algorithm>

#include "exact/cover.hpp"
#include "exact/primes.hpp"
#include "exact/text.hpp"

namespace {

std::vector<Cube> CubesOf(const std::vector<Cube>& primes, const std::vector<int>& columns)
{
    std::vector<Cube> cubes;
    for (const int c : columns)
        cubes.push_back(primes[static_cast<std::size_t>(c)]);
    std::sort(cubes.begin(), cubes.end(), CoverOrder);
    return cubes;
}

std::int64_t CostOf(const ExactResult& result)
{
    return result.terms * kTermCost + result.literals;
}

}  // namespace

ExactResult MinimiseExact(const TruthFunction& f, Form form, const ExactParams& params)
{
    const auto deadline = std::chrono::steady_clock::now() + params.budget;
    ExactResult result;
    result.n = f.n;
    result.form = form;
    result.on = f.OnSet(form);
    result.primes = PrimeCubes(f.n, result.on | f.free);

    const CoverProblem problem = ChartOfPrimes(result.primes, result.on, f.n);
    Chart chart = RootChart(problem);
    StepLog* log = params.record_steps ? &result.steps : nullptr;
    // The root reduction is the part of the method a reader follows step by
    // step; a chart of primes always has a cover, so it cannot fail here.
    Reduce(problem, chart, Dominance::Optimum, log, &result.stats.reduction_rounds);

    std::vector<int> cover = chart.chosen;
    if (chart.open_rows.Any()) {
        const Bound bound = LowerBound(problem, chart);
        Chart start = chart;
        start.chosen.clear();
        start.cost = 0;
        const CoverSearch search = SolveCover(problem, start, deadline);
        cover.insert(cover.end(), search.cover.begin(), search.cover.end());
        result.proved = search.proved;
        result.stats.nodes += search.stats.nodes;
        result.stats.bound_cuts += search.stats.bound_cuts;
        result.stats.reduction_rounds += search.stats.reduction_rounds;
        if (log) {
            CoverStep step;
            step.kind = CoverStep::Kind::Branch;
            step.branches = search.stats.nodes;
            step.lower_bound = bound.rows;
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
        std::fill(done.open_columns.begin(), done.open_columns.end(), 0);
        done.chosen = cover;
        CoverStep step;
        step.kind = CoverStep::Kind::Result;
        step.after = StateOf(problem, done);
        log->push_back(std::move(step));
    }

    if (params.count_solutions && result.proved) {
        SolutionCount count;
        const bool complete = EnumerateMinimalCovers(problem, CostOf(result), deadline, [&](const std::vector<int>&) {
            if (count.count == params.solution_limit) {
                count.more = true;
                return false;
            }
            ++count.count;
            return true;
        });
        count.complete = complete;
        result.solutions = count;
    }
    return result;
}

std::vector<std::vector<Cube>> MinimalSolutions(const ExactResult& result, int limit)
{
    return MinimalSolutions(result, limit, ExactParams{}.budget);
}

std::vector<std::vector<Cube>> MinimalSolutions(const ExactResult& result, int limit, std::chrono::milliseconds budget)
{
    std::vector<std::vector<Cube>> solutions;
    if (!result.proved || limit <= 0)
        return solutions;
    const auto deadline = std::chrono::steady_clock::now() + budget;
    const CoverProblem problem = ChartOfPrimes(result.primes, result.on, result.n);
    std::vector<std::vector<int>> covers;
    EnumerateMinimalCovers(problem, CostOf(result), deadline, [&](const std::vector<int>& cover) {
        covers.push_back(cover);
        return static_cast<int>(covers.size()) < limit;
    });
    // Column indices follow CoverOrder, so sorted index lists compare as the
    // covers written out do.
    std::sort(covers.begin(), covers.end());
    for (const auto& cover : covers)
        solutions.push_back(CubesOf(result.primes, cover));
    return solutions;
}
