#include "exact/minimum.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "exact/branch_and_cut.hpp"
#include "exact/cover.hpp"
#include "exact/lp.hpp"
#include "exact/primes.hpp"
#include "exact/symmetry.hpp"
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

CoverSearch SolvePhase(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                       const CoverSearch* incumbent, int columns, bool quick_first = true);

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
            left -= search.stats.nodes;
            if (search.proved)
                t.best_terms = search.cover.empty() ? 0 : 1 + static_cast<int>(search.cost);
        }
        tries.push_back(t);
        rest.Close(c);
    }
    return tries;
}

std::int64_t CostOf(const ExactResult& result)
{
    return result.terms * kTermCost + result.literals;
}

// Linear programs a dive may solve after the relaxation: enough to fix one
// column per term of the largest charts.
constexpr int kDiveLimit = 128;

std::int64_t CostOfCover(const CoverProblem& problem, const std::vector<int>& cover)
{
    std::int64_t cost = 0;
    for (const int c : cover)
        cost += problem.cost[static_cast<std::size_t>(c)];
    return cost;
}

// Nodes the search of a phase may take before the relaxation is solved:
// most charts are done well within them, and for them a linear program
// would cost more than the whole search.
constexpr std::int64_t kQuickNodes = 100;

// Nodes the search on the relaxation may take before the chart goes to
// CBC's branch and cut. Every function of the hard set is proved within
// about 600 nodes in all, and no phase of one reaches this; the charts that
// escaped (near-symmetric functions with free rows) stalled for a million.
// At 1000 the search took most of their time (one: 1.3 s, CBC 11 ms).
constexpr std::int64_t kNodesBeforeBranchAndCut = 200;

// The chart of a phase handed to CBC, with the search's cover as the
// incumbent and what is left of the work as its node limit.
CoverSearch WithBranchAndCut(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                             CoverSearch search, int columns)
{
    const OpenMatrix open = OpenMatrixOf(problem, chart);
    CoveringProgram program;
    program.columns = static_cast<int>(open.ids.size());
    program.rows.resize(open.rows.size());
    for (std::size_t j = 0; j + 1 < open.begin.size(); ++j)
        for (int k = open.begin[j]; k < open.begin[j + 1]; ++k)
            program.rows[static_cast<std::size_t>(open.members[static_cast<std::size_t>(k)])].push_back(
                static_cast<int>(j));
    for (const double cost : open.cost)
        program.cost.push_back(static_cast<std::int64_t>(cost));
    program.exactly = columns;
    std::vector<int> index(problem.columns.size(), -1);
    for (std::size_t j = 0; j < open.ids.size(); ++j)
        index[static_cast<std::size_t>(open.ids[j])] = static_cast<int>(j);
    std::vector<int> incumbent;
    for (const int c : search.cover)
        incumbent.push_back(index[static_cast<std::size_t>(c)]);
    if (std::find(incumbent.begin(), incumbent.end(), -1) != incumbent.end())
        incumbent.clear();
    const BranchAndCut solved = SolveByBranchAndCut(program, incumbent, work_limit - search.stats.nodes);
    search.stats.nodes += solved.nodes;
    search.proved = solved.proved;
    if (!solved.cover.empty()) {
        search.cover.clear();
        for (const int j : solved.cover)
            search.cover.push_back(open.ids[static_cast<std::size_t>(j)]);
        std::sort(search.cover.begin(), search.cover.end());
        search.cost = chart.cost + CostOfCover(problem, search.cover);
    }
    return search;
}

// One phase: a short search first; if that does not prove its cover, the
// relaxation, whose dive may give a better cover and which bounds the nodes
// of a second search (a cover meeting its bound needs none).
CoverSearch SolvePhase(const CoverProblem& problem, const Chart& chart, std::int64_t work_limit,
                       const CoverSearch* incumbent, int columns, bool quick_first)
{
    // Below kQuickNodes there is no relaxation to go to: the search is all.
    const std::int64_t quick_nodes = quick_first || work_limit <= kQuickNodes ? kQuickNodes : 1;
    CoverSearch quick = SolveCover(problem, chart, std::min(work_limit, quick_nodes), incumbent, columns);
    if (quick.proved || work_limit <= kQuickNodes)
        return quick;
    CoverLp lp(problem, chart, columns);
    const std::vector<int> dive = lp.Dive(kDiveLimit);
    CoverSearch best = quick;
    if (!dive.empty() && CostOfCover(problem, dive) < CostOfCover(problem, best.cover)) {
        best.cover = dive;
        std::sort(best.cover.begin(), best.cover.end());
    }
    best.cost = CostOfCover(problem, best.cover);
    best.stats.nodes += lp.Solves();
    if (lp.Solved() && best.cost <= LpCeil(lp.Value())) {
        best.proved = true;
        return best;
    }
    const std::int64_t left = work_limit - best.stats.nodes;
    CoverSearch search = SolveCover(problem, chart, std::min(left, kNodesBeforeBranchAndCut), &best, columns, &lp);
    search.stats += best.stats;
    if (search.proved || work_limit <= search.stats.nodes)
        return search;
    return WithBranchAndCut(problem, chart, work_limit, search, columns);
}

}  // namespace

// Fewest terms first, every term costing the same: there the bound cuts as
// soon as a cover of as many terms as it says is found. Then the fewest
// literals among covers of exactly that many terms, from that cover: each
// further term costs at least the cheapest open one. Each phase starts from
// its linear relaxation: when the dive's cover meets the relaxation's bound,
// the phase needs no search at all.
CoverSearch SolveFewestThenCheapest(const CoverProblem& problem, const Chart& start, std::int64_t work_limit)
{
    const CoverProblem unit = UnitCost(problem);
    CoverSearch terms = SolvePhase(unit, start, work_limit, nullptr, -1);
    const int fewest = static_cast<int>(terms.cover.size());
    // A chart whose fewest terms the short search could not prove rarely
    // has its fewest literals proved by one either.
    const bool quick_first = terms.stats.nodes < kQuickNodes;
    CoverSearch search = SolvePhase(problem, start, work_limit - terms.stats.nodes, &terms, fewest, quick_first);
    search.proved = search.proved && terms.proved;
    search.stats += terms.stats;
    return search;
}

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
        const Bound bound = LowerBound(problem, chart);
        Chart start = chart;
        start.chosen.clear();
        start.cost = 0;
        const CoverSearch search = SolveFewestThenCheapest(problem, start, params.work_limit);
        cover.insert(cover.end(), search.cover.begin(), search.cover.end());
        result.proved = search.proved;
        result.stats += search.stats;
        if (log) {
            CoverStep step;
            step.kind = CoverStep::Kind::Branch;
            step.branches = search.stats.nodes;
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
        std::fill(done.open_columns.begin(), done.open_columns.end(), 0);
        done.chosen = cover;
        CoverStep step;
        step.kind = CoverStep::Kind::Result;
        step.after = StateOf(problem, done);
        log->push_back(std::move(step));
    }

    if (params.count_solutions && result.proved) {
        const KnownCovers known{cover, PrimeSymmetries(result.n, result.on, result.primes)};
        const CoverCount counted = CountMinimalCovers(problem, CostOf(result), params.count_work_limit,
                                                      params.solution_limit, false, &known);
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
