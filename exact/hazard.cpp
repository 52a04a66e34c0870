#include "exact/hazard.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "exact/bit_set.hpp"
#include "exact/checker.hpp"
#include "exact/cover.hpp"
#include "exact/primes.hpp"
#include "exact/sparse_cover.hpp"
#include "exact/symmetry.hpp"
#include "exact/text.hpp"

namespace termwerk::exact {

using detail::Chart;
using detail::CountByExchanges;
using detail::CountMinimalCovers;
using detail::CoverCount;
using detail::CoverProblem;
using detail::CoverSearch;
using detail::Dominance;
using detail::KnownCovers;
using detail::kTermCost;
using detail::PrimeCubes;
using detail::PrimeSymmetries;
using detail::Reduce;
using detail::RootChart;
using detail::SolveFewestThenCheapest;
using detail::SolveSparseChart;
using detail::SparseChart;
using detail::SparseCount;
using detail::SparseSolution;

namespace {

// The row value bit of variable k among n.
int BitOf(int n, int variable) { return n - 1 - variable; }

// Search nodes before a chart of at most 256 rows goes to the relaxation
// with cuts: the dense charts the search needs thousands of nodes for are
// mostly closed by Gomory's cuts at the root, in a few linear programs.
// The charts the search settles at once take fewer than 20 nodes; past
// that, on the hard set, a node more spent here rarely saved a linear
// program there: at 20 against 100 the dense 0.9 set took half the nodes
// and linear programs and a third less time in all, its median 13 ms where
// it took 22, while the dense 0.6 and 0.7 sets, which stay far below the
// plain minimum's times, took a little more.
constexpr std::int64_t kNodesBeforeCuts = 20;

// Linear programs and CBC's nodes for a chart solved through its
// relaxation, the search included: room for both stages' searches and
// CBC's nodes after each (exact/sparse_cover.cpp). Past this the cover
// stays unproved, the same on every machine.
constexpr std::int64_t kWideSolves = 3500;

// The rows of the hazard-free covering problem, each the set of prime cubes
// covering it. Rows that the reductions drop are gone; `chosen` holds the
// essential primes taken on the way.
struct HazardChart {
    std::vector<BitSet> rows;
    // Per row, the on-rows it stands for: a pair's two rows, or a single
    // row twice. The cuts of a chart too wide for the bit rows are drawn
    // from the pairs at one on-row.
    std::vector<std::pair<int, int>> ends;
    std::vector<int> chosen;
    int rounds = 0;
};

// Every neighbouring pair of on-rows, and each on-row that lies in no such
// pair (a cube holding a pair covers both its rows, so the pair's row makes
// the single rows redundant).
HazardChart BuildRows(int n, const RowSet& on, const std::vector<Cube>& primes)
{
    HazardChart chart;
    RowSet paired;
    for (int r = on.Next(); r < RowSet::kRows; r = on.Next(r + 1)) {
        for (int bit = 0; bit < n; ++bit) {
            const int partner = r | (1 << bit);
            if (partner == r || !on.Test(partner))
                continue;
            paired.Set(r);
            paired.Set(partner);
            BitSet row(primes.size());
            for (std::size_t p = 0; p < primes.size(); ++p)
                if ((primes[p].care & (1 << bit)) == 0 && primes[p].Contains(r))
                    row.Set(static_cast<int>(p));
            chart.rows.push_back(std::move(row));
            chart.ends.emplace_back(r, partner);
        }
    }
    const RowSet single = on - paired;
    for (int r = single.Next(); r < RowSet::kRows; r = single.Next(r + 1)) {
        BitSet row(primes.size());
        for (std::size_t p = 0; p < primes.size(); ++p)
            if (primes[p].Contains(r))
                row.Set(static_cast<int>(p));
        chart.rows.push_back(std::move(row));
        chart.ends.emplace_back(r, r);
    }
    return chart;
}

// Rows whose columns include another row's are dropped (covering the other
// covers them), duplicates kept once; a row with one column makes that
// column essential, and every row it covers goes. Until nothing changes. The
// covers of the rows left, with the essential columns, are exactly the covers
// of the rows built: no cover is lost, so the minimal covers can be counted
// on what is left.
void ReduceRows(HazardChart& chart, std::size_t columns)
{
    for (;;) {
        ++chart.rounds;
        auto& rows = chart.rows;
        // Fewer columns first, then by the sets, then by the rows they
        // stand for: the order, and so the numbering of the rows left, is a
        // function of the input. Of rows with the same columns the first
        // is kept.
        struct Entry {
            int count;
            BitSet row;
            std::pair<int, int> ends;
            auto operator<=>(const Entry&) const = default;
        };
        std::vector<Entry> sorted;
        sorted.reserve(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            sorted.push_back({rows[i].Count(), std::move(rows[i]), chart.ends[i]});
        std::sort(sorted.begin(), sorted.end());
        sorted.erase(
            std::unique(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) { return a.row == b.row; }),
            sorted.end());
        rows.clear();
        chart.ends.clear();
        // The rows kept, by their lowest column: a kept row inside `row`
        // has its lowest column among row's, so only those are tried.
        std::vector<std::vector<std::size_t>> by_lowest(columns);
        for (Entry& entry : sorted) {
            const BitSet& row = entry.row;
            bool dominated = false;
            for (auto c = row.begin(); c != row.end() && !dominated; ++c)
                for (const std::size_t k : by_lowest[static_cast<std::size_t>(*c)])
                    if (rows[k].SubsetOf(row)) {
                        dominated = true;
                        break;
                    }
            if (!dominated) {
                by_lowest[static_cast<std::size_t>(*row.begin())].push_back(rows.size());
                rows.push_back(std::move(entry.row));
                chart.ends.push_back(entry.ends);
            }
        }
        // After the sort, single-column rows come first.
        std::vector<int> essential;
        for (const BitSet& row : rows) {
            if (row.Count() != 1)
                break;
            essential.push_back(*row.begin());
        }
        if (essential.empty())
            return;
        for (const int c : essential) {
            chart.chosen.push_back(c);
            std::size_t kept = 0;
            for (std::size_t i = 0; i < rows.size(); ++i) {
                if (rows[i].Test(c))
                    continue;
                rows[kept] = std::move(rows[i]);
                chart.ends[kept] = chart.ends[i];
                ++kept;
            }
            rows.resize(kept);
            chart.ends.resize(kept);
        }
    }
}

struct WideCover {
    std::vector<int> cover;  // prime indices
    bool proved = false;
    std::int64_t linear_programs = 0;
    std::int64_t branch_and_cut_nodes = 0;
    std::optional<SparseCount> count;  // when proved and asked for
};

// A chart of more rows than the bit rows hold: its relaxation with cuts
// drawn from the pairs at each on-row (those below it and those above it,
// exact/sparse_cover.hpp), its local search and its search, which branches
// on orbits of the function's symmetries (`prime_maps`, on the primes). With
// `count_limit` > 0 a proved cover's fellow minimal covers are counted by
// exchanges, up to that many.
WideCover SolveWide(const HazardChart& chart, const std::vector<Cube>& primes,
                    const std::vector<std::vector<int>>& prime_maps, std::int64_t work_limit, int count_limit,
                    const std::atomic<bool>* stop)
{
    SparseChart sparse;
    std::vector<int> prime_of;
    std::vector<int> column_of(primes.size(), -1);
    BitSet used(primes.size());
    for (const BitSet& row : chart.rows)
        for (const int p : row)
            used.Set(p);
    for (const int p : used) {
        column_of[static_cast<std::size_t>(p)] = static_cast<int>(prime_of.size());
        prime_of.push_back(p);
        sparse.cost.push_back(kTermCost + primes[static_cast<std::size_t>(p)].Literals());
    }
    sparse.columns = static_cast<int>(prime_of.size());
    std::vector<std::vector<int>> below(RowSet::kRows);
    std::vector<std::vector<int>> above(RowSet::kRows);
    for (std::size_t i = 0; i < chart.rows.size(); ++i) {
        std::vector<int> columns;
        for (const int p : chart.rows[i])
            columns.push_back(column_of[static_cast<std::size_t>(p)]);
        sparse.rows.push_back(std::move(columns));
        const auto [low, high] = chart.ends[i];
        if (low != high) {
            below[static_cast<std::size_t>(low)].push_back(static_cast<int>(i));
            above[static_cast<std::size_t>(high)].push_back(static_cast<int>(i));
        }
    }
    for (auto* groups : {&below, &above})
        for (std::vector<int>& group : *groups)
            if (group.size() >= 3)
                sparse.groups.push_back(std::move(group));
    // A symmetry of the function takes the pairs to pairs and the primes to
    // primes, and so the rows the reductions leave to the rows they leave:
    // it maps the columns onto the columns. Should one not, none is used.
    for (const std::vector<int>& map : prime_maps) {
        std::vector<int> columns(static_cast<std::size_t>(sparse.columns));
        for (std::size_t c = 0; c < columns.size(); ++c)
            columns[c] = column_of[static_cast<std::size_t>(map[static_cast<std::size_t>(prime_of[c])])];
        if (std::find(columns.begin(), columns.end(), -1) != columns.end()) {
            sparse.symmetries.clear();
            break;
        }
        sparse.symmetries.push_back(std::move(columns));
    }

    const SparseSolution solved = SolveSparseChart(sparse, work_limit, stop);
    WideCover wide;
    wide.linear_programs = solved.solves - solved.branch_and_cut_nodes;
    wide.branch_and_cut_nodes = solved.branch_and_cut_nodes;
    for (const int c : solved.cover)
        wide.cover.push_back(prime_of[static_cast<std::size_t>(c)]);
    wide.proved = solved.proved;
    if (wide.proved && count_limit > 0) {
        std::vector<int> columns;
        for (const int p : wide.cover)
            columns.push_back(column_of[static_cast<std::size_t>(p)]);
        wide.count = CountByExchanges(sparse, columns, count_limit);
    }
    return wide;
}

HazardChart ReducedChart(const TruthFunction& f, Form form, RowSet& on, std::vector<Cube>& primes)
{
    if (f.n < 1 || f.n > kExactMaxVariables)
        throw std::invalid_argument("MinimiseHazardFree: n must lie in 1 .. 8");
    const RowSet all = RowSet::All(f.n);
    on = f.OnSet(form) & all;
    primes = PrimeCubes(f.n, on | (f.free & all));
    HazardChart chart = BuildRows(f.n, on, primes);
    ReduceRows(chart, primes.size());
    return chart;
}

}  // namespace

std::vector<Hazard> StaticHazards(const TruthFunction& f, Form form, const std::vector<Cube>& cover)
{
    const RowSet on = f.OnSet(form) & RowSet::All(f.n);
    // Per variable, the rows of the cubes that leave it free: a pair along
    // that variable is held exactly when its lower row is among them.
    std::vector<RowSet> held(static_cast<std::size_t>(f.n));
    for (int k = 0; k < f.n; ++k)
        for (const Cube& cube : cover)
            if ((cube.care & (1 << BitOf(f.n, k))) == 0)
                held[static_cast<std::size_t>(k)] |= cube.Rows(f.n);
    std::vector<Hazard> hazards;
    for (int r = on.Next(); r < RowSet::kRows; r = on.Next(r + 1)) {
        for (int k = 0; k < f.n; ++k) {
            const int other = r | (1 << BitOf(f.n, k));
            if (other != r && on.Test(other) && !held[static_cast<std::size_t>(k)].Test(r))
                hazards.push_back({r, other, k});
        }
    }
    return hazards;
}

std::string HazardLine(const Hazard& hazard, int n)
{
    return "Hasard zwischen Zeile " + RowName(hazard.row, n) + " und " + RowName(hazard.other, n) +
           " bei Wechsel von " + std::string(1, static_cast<char>('A' + hazard.variable));
}

int HazardFreeRowsLeft(const TruthFunction& f, Form form)
{
    RowSet on;
    std::vector<Cube> primes;
    return static_cast<int>(ReducedChart(f, form, on, primes).rows.size());
}

std::string HazardFreeStats::report() const
{
    return std::to_string(rows_left) + " rows after " + std::to_string(reduction_rounds) + " rounds, " +
           std::to_string(search_nodes) + " nodes (" + std::to_string(bound_cuts) + " cut by the bound), " +
           std::to_string(linear_programs) + " linear programs, CBC " + std::to_string(branch_and_cut_nodes) + " nodes";
}

ExactResult MinimiseHazardFree(const TruthFunction& f, Form form, const ExactParams& params, HazardFreeStats* stats)
{
    ExactResult result;
    result.n = f.n;
    result.form = form;
    HazardChart chart = ReducedChart(f, form, result.on, result.primes);
    result.stats.reduction_rounds = chart.rounds;
    HazardFreeStats work;
    work.rows_left = static_cast<int>(chart.rows.size());

    std::vector<int> cover = chart.chosen;
    std::optional<CoverCount> counted;
    const std::vector<std::vector<int>> prime_maps = PrimeSymmetries(f.n, result.on, result.primes);
    if (chart.rows.size() > static_cast<std::size_t>(RowSet::kRows)) {
        const WideCover wide = SolveWide(chart, result.primes, prime_maps, std::min(params.work_limit, kWideSolves),
                                         params.count_solutions ? params.solution_limit : 0, params.stop);
        cover.insert(cover.end(), wide.cover.begin(), wide.cover.end());
        result.proved = wide.proved;
        work.linear_programs = wide.linear_programs;
        work.branch_and_cut_nodes = wide.branch_and_cut_nodes;
        if (wide.count) {
            // The count's search holds 256 rows: past the limit the walk
            // settles the count, short of it it is a lower bound.
            counted = CoverCount{};
            counted->count = wide.count->count;
            counted->more = wide.count->more;
            counted->complete = wide.count->more;
        }
    } else if (!chart.rows.empty()) {
        // The rows left, renumbered, as the exact minimum's chart; only the
        // primes that cover one of them are columns.
        CoverProblem problem;
        std::vector<int> prime_of;
        for (int p = 0; p < static_cast<int>(result.primes.size()); ++p) {
            RowSet column;
            for (std::size_t i = 0; i < chart.rows.size(); ++i)
                if (chart.rows[i].Test(p))
                    column.Set(static_cast<int>(i));
            if (column.None())
                continue;
            prime_of.push_back(p);
            problem.columns.push_back(column);
            problem.cost.push_back(static_cast<int>(kTermCost) + result.primes[static_cast<std::size_t>(p)].Literals());
            problem.rows |= column;
        }
        Chart root = RootChart(problem);
        // A chart built from pairs always has a cover, so this cannot fail.
        Reduce(problem, root, Dominance::Optimum, nullptr, &result.stats.reduction_rounds);
        std::vector<int> columns = root.chosen;
        if (root.open_rows.Any()) {
            Chart start = root;
            start.chosen.clear();
            start.cost = 0;
            CoverSearch search = SolveFewestThenCheapest(problem, start, std::min(params.work_limit, kNodesBeforeCuts));
            std::optional<WideCover> wide;
            if (!search.proved && params.work_limit > kNodesBeforeCuts) {
                // The relaxation with cuts, as for a wide chart (it covers
                // the whole chart, the columns the reductions chose too);
                // where it does not prove its cover the search goes on.
                wide = SolveWide(chart, result.primes, prime_maps, std::min(params.work_limit, kWideSolves), 0,
                                 params.stop);
                if (!wide->proved) {
                    const ExactStats first = search.stats;
                    search = SolveFewestThenCheapest(problem, start, params.work_limit);
                    search.stats += first;
                }
                work.linear_programs = wide->linear_programs;
                work.branch_and_cut_nodes = wide->branch_and_cut_nodes;
            }
            if (wide && wide->proved) {
                std::vector<int> column_of(result.primes.size(), -1);
                for (std::size_t c = 0; c < prime_of.size(); ++c)
                    column_of[static_cast<std::size_t>(prime_of[c])] = static_cast<int>(c);
                columns.clear();
                for (const int p : wide->cover)
                    columns.push_back(column_of[static_cast<std::size_t>(p)]);
                search.proved = true;
            } else {
                columns.insert(columns.end(), search.cover.begin(), search.cover.end());
            }
            result.proved = search.proved;
            result.stats += search.stats;
        }
        std::int64_t cost = 0;
        for (const int c : columns) {
            cost += problem.cost[static_cast<std::size_t>(c)];
            cover.push_back(prime_of[static_cast<std::size_t>(c)]);
        }
        if (params.count_solutions && result.proved) {
            // Exchanges only: the reduced pair chart need not keep the
            // function's symmetries.
            const KnownCovers known{columns, {}};
            counted = CountMinimalCovers(problem, cost, params.count_work_limit, params.solution_limit, false, &known);
        }
    }

    // The bit-row search's own relaxations, where it counts them, and the
    // wide solver's.
    result.stats.linear_programs += work.linear_programs;
    result.stats.branch_and_cut_nodes += work.branch_and_cut_nodes;
    work.linear_programs = result.stats.linear_programs;
    work.branch_and_cut_nodes = result.stats.branch_and_cut_nodes;
    work.reduction_rounds = result.stats.reduction_rounds;
    work.search_nodes = result.stats.nodes;
    work.bound_cuts = result.stats.bound_cuts;
    if (stats != nullptr)
        *stats = work;

    for (const int p : cover)
        result.cover.push_back(result.primes[static_cast<std::size_t>(p)]);
    std::sort(result.cover.begin(), result.cover.end(), CoverOrder);
    result.terms = static_cast<int>(result.cover.size());
    for (const Cube& cube : result.cover)
        result.literals += cube.Literals();

    if (params.count_solutions && result.proved) {
        SolutionCount count;
        if (counted) {
            count.count = counted->count;
            count.more = counted->more;
            count.complete = counted->complete;
        } else {
            count.count = 1;  // the essential primes alone: one cover
        }
        count.count = std::max(count.count, 1);
        result.solutions = count;
    }
    return result;
}

}  // namespace termwerk::exact
