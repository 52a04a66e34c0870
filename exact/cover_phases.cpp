#include "exact/cover.hpp"

#include <algorithm>

#include "exact/branch_and_cut.hpp"
#include "exact/lp.hpp"

namespace termwerk::exact::detail {

namespace {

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
// CBC's branch and cut: above what any phase of a hard-set function takes,
// far below where the charts that escaped (near-symmetric functions with
// free rows) stalled; a larger share left the search most of their time
// (docs/benchmarks.md, "Figures behind the exact library's limits").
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
    const BranchAndCut solved = SolveByBranchAndCut(program, incumbent, work_limit - search.stats.Work());
    search.stats.branch_and_cut_nodes += solved.nodes;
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

}  // namespace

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
    best.stats.linear_programs += lp.Solves();
    if (lp.Solved() && best.cost <= LpCeil(lp.Value())) {
        best.proved = true;
        return best;
    }
    const std::int64_t left = work_limit - best.stats.Work();
    CoverSearch search = SolveCover(problem, chart, std::min(left, kNodesBeforeBranchAndCut), &best, columns, &lp);
    search.stats += best.stats;
    if (search.proved || work_limit <= search.stats.Work())
        return search;
    return WithBranchAndCut(problem, chart, work_limit, search, columns);
}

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
    const bool quick_first = terms.stats.Work() < kQuickNodes;
    CoverSearch search = SolvePhase(problem, start, work_limit - terms.stats.Work(), &terms, fewest, quick_first);
    search.proved = search.proved && terms.proved;
    search.stats += terms.stats;
    return search;
}

}  // namespace termwerk::exact::detail
