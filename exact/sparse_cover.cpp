#include "exact/sparse_cover.hpp"

#include <CglGomory.hpp>
#include <CglTreeInfo.hpp>
#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>
#include <OsiClpSolverInterface.hpp>
#include <OsiCuts.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <utility>

#include "exact/branch_and_cut.hpp"
#include "exact/coin_random.hpp"
#include "exact/cover_walk.hpp"
#include "exact/lp.hpp"
#include "exact/symmetry.hpp"

namespace termwerk::exact::detail {

namespace {

// A column at 1 - kWhole or above counts as taken, at kWhole or below as not;
// a cut violated by no more than kWhole is not added.
constexpr double kWhole = 1e-6;
// Rounds of cuts at the root: on the hazard-free charts the bound stops
// rising after a few.
constexpr int kCutRounds = 20;
// Gomory cuts of more columns than this are not taken: on a near-symmetric
// chart cuts of any length took minutes for no higher bound, and longer
// cuts close a few more dense charts at the root but make the search's
// pivots dearer (docs/benchmarks.md, "The sparse charts' steps").
constexpr int kGomoryColumns = 50;
// Steps of the local search for a cover of fewer columns, on a chart with
// symmetries and on one without: the near-symmetric charts need many to
// meet the bound; on the dense charts, which have no symmetries, the covers
// stop improving soon, and as their bound lies below the minimum the walk
// would spend all it has there (docs/benchmarks.md, "The sparse charts'
// steps").
constexpr std::int64_t kWalkSteps = 150000;
constexpr std::int64_t kWalkStepsPlain = 2000;

// Linear programs each stage of the search may take before its chart goes
// to CBC's branch and cut: on the dense charts, which have no symmetries,
// the search is the faster of the two; on near-symmetric ones each linear
// program costs more, and each of the two proves charts the other leaves
// open (docs/benchmarks.md, "The sparse charts' steps").
constexpr std::int64_t kSolvesBeforeBranchAndCut = 600;
constexpr std::int64_t kSolvesBeforeBranchAndCutWithSymmetries = 200;
// CBC's nodes per stage on these charts: each costs a round of strong
// branching on a program of hundreds of rows with our cuts, so this keeps a
// chart it cannot prove to a bounded wait. The near-symmetric and very
// dense hazard-free charts the hunt found need up to about 800 nodes in a
// stage; a tenth of that left them unproved (docs/benchmarks.md, "The
// sparse charts' steps" and "The tail handed to CBC").
constexpr std::int64_t kBranchAndCutNodes = 1000;

struct Cut {
    std::vector<int> columns;
    std::vector<double> coefficients;
    double rhs = 0;
};

// Per group, its most violated cut at `x`: the odd subset T of the group's
// rows whose rounded half-sum falls furthest below (|T| + 1) / 2.
std::vector<Cut> Separate(const SparseChart& chart, const double* x)
{
    std::vector<Cut> cuts;
    for (const std::vector<int>& group : chart.groups) {
        const int size = static_cast<int>(group.size());
        if (size < 3 || size > kCutGroupRows)
            continue;
        // The columns touching the group, each with the rows of it it covers.
        std::vector<std::pair<int, unsigned>> touching;
        for (int q = 0; q < size; ++q)
            for (const int c : chart.rows[static_cast<std::size_t>(group[static_cast<std::size_t>(q)])])
                touching.emplace_back(c, 1U << q);
        std::sort(touching.begin(), touching.end());
        std::vector<std::pair<int, unsigned>> merged;
        for (const auto& [column, mask] : touching) {
            if (!merged.empty() && merged.back().first == column)
                merged.back().second |= mask;
            else
                merged.emplace_back(column, mask);
        }
        double worst = kWhole;
        unsigned worst_set = 0;
        for (unsigned set = 1; set < (1U << size); ++set) {
            const int k = std::popcount(set);
            if (k < 3 || k % 2 == 0)
                continue;
            double lhs = 0;
            for (const auto& [column, mask] : merged)
                lhs += ((std::popcount(mask & set) + 1) / 2) * x[column];
            const double violation = (k + 1) / 2.0 - lhs;
            if (violation > worst) {
                worst = violation;
                worst_set = set;
            }
        }
        if (worst_set == 0)
            continue;
        Cut cut;
        cut.rhs = (std::popcount(worst_set) + 1) / 2;
        for (const auto& [column, mask] : merged) {
            const int held = std::popcount(mask & worst_set);
            if (held == 0)
                continue;
            cut.columns.push_back(column);
            cut.coefficients.push_back((held + 1) / 2);
        }
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

// Gomory's cuts from the optimal tableau: where the pairs give no cut
// (the dense charts, whose groups are small) they close most of the gap.
std::vector<Cut> GomoryCuts(const OsiClpSolverInterface& solver, int pass)
{
    CglGomory gomory;
    gomory.setLimit(kGomoryColumns);
    gomory.setLimitAtRoot(kGomoryColumns);
    OsiCuts found;
    CglTreeInfo info;
    info.level = 0;
    info.pass = pass;
    info.inTree = false;
    gomory.generateCuts(solver, found, info);
    std::vector<Cut> cuts;
    for (int i = 0; i < found.sizeRowCuts(); ++i) {
        const OsiRowCut& row = found.rowCut(i);
        const CoinPackedVector& v = row.row();
        // Held as "at least", as the chart's rows are: a cut "at most b"
        // is turned round; one with both sides is not expected.
        const bool at_least = row.lb() > -COIN_DBL_MAX;
        const bool at_most = row.ub() < COIN_DBL_MAX;
        if (at_least == at_most)
            continue;
        const double sign = at_least ? 1.0 : -1.0;
        Cut cut;
        cut.columns.assign(v.getIndices(), v.getIndices() + v.getNumElements());
        for (int k = 0; k < v.getNumElements(); ++k)
            cut.coefficients.push_back(sign * v.getElements()[k]);
        cut.rhs = at_least ? row.lb() : -row.ub();
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

void AddCuts(OsiClpSolverInterface& model, const std::vector<Cut>& cuts)
{
    std::vector<int> starts{0};
    std::vector<int> columns;
    std::vector<double> elements;
    std::vector<double> lower;
    for (const Cut& cut : cuts) {
        columns.insert(columns.end(), cut.columns.begin(), cut.columns.end());
        elements.insert(elements.end(), cut.coefficients.begin(), cut.coefficients.end());
        starts.push_back(static_cast<int>(columns.size()));
        lower.push_back(cut.rhs);
    }
    const std::vector<double> upper(cuts.size(), COIN_DBL_MAX);
    model.getModelPtr()->addRows(static_cast<int>(cuts.size()), lower.data(), upper.data(), starts.data(),
                                 columns.data(), elements.data());
}

// Per column, the rows it covers, ascending.
std::vector<std::vector<int>> RowsOf(const SparseChart& chart)
{
    std::vector<std::vector<int>> rows_of(static_cast<std::size_t>(chart.columns));
    for (std::size_t r = 0; r < chart.rows.size(); ++r)
        for (const int c : chart.rows[r])
            rows_of[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
    return rows_of;
}

// Drops columns every row of which another column of the cover also covers,
// the dearest first: the dive may take a column its later choices make
// redundant.
std::vector<int> WithoutRedundant(const SparseChart& chart, std::vector<int> cover)
{
    const std::vector<std::vector<int>> rows_of = RowsOf(chart);
    std::vector<int> times(chart.rows.size(), 0);
    for (const int c : cover)
        for (const int r : rows_of[static_cast<std::size_t>(c)])
            ++times[static_cast<std::size_t>(r)];
    std::vector<int> order = cover;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return chart.cost[static_cast<std::size_t>(a)] > chart.cost[static_cast<std::size_t>(b)];
    });
    for (const int c : order) {
        const auto& rows = rows_of[static_cast<std::size_t>(c)];
        if (std::all_of(rows.begin(), rows.end(), [&](int r) { return times[static_cast<std::size_t>(r)] > 1; })) {
            for (const int r : rows)
                --times[static_cast<std::size_t>(r)];
            std::erase(cover, c);
        }
    }
    return cover;
}

// Replaces two columns of the cover by one that covers every row only they
// cover, and one column by a cheaper one that covers every row only it
// covers, while either lowers the cost. On near-symmetric charts the dives
// end a term or two above the minimum with such pairs left in the cover.
class Exchanger {
public:
    Exchanger(const SparseChart& chart, std::vector<int> cover)
        : chart_(chart),
          rows_of_(RowsOf(chart)),
          times_(chart.rows.size(), 0),
          taken_(static_cast<std::size_t>(chart.columns), 0),
          count_(static_cast<std::size_t>(chart.columns), 0),
          cover_(std::move(cover))
    {
        for (const int c : cover_) {
            taken_[static_cast<std::size_t>(c)] = 1;
            for (const int r : rows_of_[static_cast<std::size_t>(c)])
                ++times_[static_cast<std::size_t>(r)];
        }
    }

    // Exchanges until none lowers the cost; the cover, ascending.
    std::vector<int> Run()
    {
        for (bool changed = true; changed;) {
            std::sort(cover_.begin(), cover_.end());
            ListInstead();
            changed = ExchangeOnce();
        }
        std::sort(cover_.begin(), cover_.end());
        return std::move(cover_);
    }

private:
    std::int64_t CostOf(int c) const { return chart_.cost[static_cast<std::size_t>(c)]; }
    bool Covers(int c, int r) const
    {
        const std::vector<int>& rows = rows_of_[static_cast<std::size_t>(c)];
        return std::binary_search(rows.begin(), rows.end(), r);
    }

    // The columns outside the cover that hold every row of `rows` (not
    // empty), in the order of the first row's columns.
    template <typename Take>
    void ForEachHoldingAll(const std::vector<int>& rows, Take take)
    {
        for (const int r : rows)
            for (const int c : chart_.rows[static_cast<std::size_t>(r)])
                ++count_[static_cast<std::size_t>(c)];
        for (const int c : chart_.rows[static_cast<std::size_t>(rows.front())])
            if (!taken_[static_cast<std::size_t>(c)] &&
                count_[static_cast<std::size_t>(c)] == static_cast<int>(rows.size()))
                take(c);
        for (const int r : rows)
            for (const int c : chart_.rows[static_cast<std::size_t>(r)])
                count_[static_cast<std::size_t>(c)] = 0;
    }

    // The cheapest column outside the cover that holds every row of `left`
    // (not empty) and costs less than `below` (the lower index on a tie),
    // or -1.
    int BestFor(const std::vector<int>& left, std::int64_t below)
    {
        int best = -1;
        ForEachHoldingAll(left, [&](int c) {
            if (CostOf(c) >= below)
                return;
            if (best < 0 || CostOf(c) < CostOf(best) || (CostOf(c) == CostOf(best) && c < best))
                best = c;
        });
        return best;
    }

    void Swap(const std::vector<int>& out, int in)
    {
        for (const int c : out) {
            taken_[static_cast<std::size_t>(c)] = 0;
            for (const int r : rows_of_[static_cast<std::size_t>(c)])
                --times_[static_cast<std::size_t>(r)];
            std::erase(cover_, c);
        }
        taken_[static_cast<std::size_t>(in)] = 1;
        for (const int r : rows_of_[static_cast<std::size_t>(in)])
            ++times_[static_cast<std::size_t>(r)];
        cover_.push_back(in);
    }

    // Per column of the cover, the columns outside it that hold every row
    // only it holds: a column replacing two must be in both lists, and most
    // pairs' lists share none. A column holding no row alone has no list
    // and rules nothing out.
    void ListInstead()
    {
        instead_.resize(cover_.size());
        sole_.resize(cover_.size());
        for (std::size_t a = 0; a < cover_.size(); ++a) {
            std::vector<int> only;
            for (const int r : rows_of_[static_cast<std::size_t>(cover_[a])])
                if (times_[static_cast<std::size_t>(r)] == 1)
                    only.push_back(r);
            sole_[a] = only.empty() ? 0 : 1;
            instead_[a].clear();
            if (only.empty())
                continue;
            ForEachHoldingAll(only, [&](int c) { instead_[a].push_back(c); });
            std::sort(instead_[a].begin(), instead_[a].end());
        }
    }

    bool MayReplace(std::size_t a, std::size_t b) const
    {
        if (!sole_[a] || !sole_[b])
            return true;
        const std::vector<int>& x = instead_[a];
        const std::vector<int>& y = instead_[b];
        for (std::size_t i = 0, j = 0; i < x.size() && j < y.size();) {
            if (x[i] == y[j])
                return true;
            if (x[i] < y[j])
                ++i;
            else
                ++j;
        }
        return false;
    }

    // The rows left open without the cover's columns a and b (without a
    // alone when a == b), ascending.
    std::vector<int> LeftWithout(std::size_t a, std::size_t b) const
    {
        const int first = cover_[a];
        const int second = cover_[b];
        std::vector<int> left;
        for (const int c : {first, second})
            for (const int r : rows_of_[static_cast<std::size_t>(c)]) {
                const int others = times_[static_cast<std::size_t>(r)] - (Covers(first, r) ? 1 : 0) -
                                   (a != b && Covers(second, r) ? 1 : 0);
                if (others == 0)
                    left.push_back(r);
            }
        std::sort(left.begin(), left.end());
        left.erase(std::unique(left.begin(), left.end()), left.end());
        return left;
    }

    // The first exchange that lowers the cost, pairs (a, b) with a <= b in
    // order; true when one was made.
    bool ExchangeOnce()
    {
        for (std::size_t a = 0; a < cover_.size(); ++a)
            for (std::size_t b = a; b < cover_.size(); ++b) {
                if (!MayReplace(a, b))
                    continue;
                const std::vector<int> left = LeftWithout(a, b);
                if (left.empty())
                    continue;
                const int first = cover_[a];
                const int second = cover_[b];
                const std::int64_t freed = CostOf(first) + (a != b ? CostOf(second) : 0);
                const int in = BestFor(left, freed);
                if (in < 0)
                    continue;
                Swap(a != b ? std::vector<int>{first, second} : std::vector<int>{first}, in);
                return true;
            }
        return false;
    }

    const SparseChart& chart_;
    const std::vector<std::vector<int>> rows_of_;
    std::vector<int> times_;   // per row, the cover's columns holding it
    std::vector<char> taken_;  // per column, in the cover
    std::vector<int> count_;   // per column, scratch for ForEachHoldingAll; zero between calls
    std::vector<int> cover_;
    std::vector<std::vector<int>> instead_;
    std::vector<char> sole_;
};

std::vector<int> Exchanged(const SparseChart& chart, std::vector<int> cover)
{
    return Exchanger(chart, std::move(cover)).Run();
}

// A whole cover from a dive or the search, without redundant columns and
// improved by exchanges, taken as the solution's where it is the first or
// cheaper.
void Offer(const SparseChart& chart, std::vector<int> cover, SparseSolution& solution)
{
    cover = Exchanged(chart, WithoutRedundant(chart, std::move(cover)));
    std::int64_t cost = 0;
    for (const int c : cover)
        cost += chart.cost[static_cast<std::size_t>(c)];
    if (solution.cover.empty() || cost < solution.cost) {
        solution.cover = std::move(cover);
        solution.cost = cost;
    }
}

// The relaxation with the pairs' cuts over one variable per orbit of the
// chart's symmetries (the orbits of the group the generators in
// `chart.symmetries` generate), rounded up; -1 where no column moves or the
// solver fails. A symmetry takes the rows, the costs and the cuts' images
// onto themselves, so the average of any optimum over the group is an
// optimum that is the same on each orbit: the least value is that of the
// relaxation restricted to such points, where a row only counts how many of
// its columns lie in each orbit. Rows and cuts that count the same are one
// row. The hazard-free charts of the near-symmetric functions have a few
// orbits and keep a few rows: their relaxation costs a small part of the
// full one's, and each cut found at the symmetric point stands for all its
// images.
std::int64_t OrbitBound(const SparseChart& chart, std::int64_t& solves)
{
    const int n = chart.columns;
    std::vector<int> parent(static_cast<std::size_t>(n));
    const auto up = [&](int c) -> int& { return parent[static_cast<std::size_t>(c)]; };
    for (int c = 0; c < n; ++c)
        up(c) = c;
    const auto find = [&](int c) {
        while (up(c) != c)
            c = up(c) = up(up(c));
        return c;
    };
    for (const std::vector<int>& map : chart.symmetries)
        for (int c = 0; c < n; ++c)
            up(find(c)) = find(map[static_cast<std::size_t>(c)]);
    std::vector<int> orbit_of(static_cast<std::size_t>(n), -1);
    std::vector<int> root_orbit(static_cast<std::size_t>(n), -1);
    int orbits = 0;
    for (int c = 0; c < n; ++c) {
        int& orbit = root_orbit[static_cast<std::size_t>(find(c))];
        if (orbit < 0)
            orbit = orbits++;
        orbit_of[static_cast<std::size_t>(c)] = orbit;
    }
    if (orbits == n)
        return -1;

    // A row or cut over the orbits: per orbit, the sum of its columns'
    // coefficients; with its right-hand side, the key that merges rows.
    using Row = std::pair<std::vector<std::pair<int, double>>, double>;
    const auto over_orbits = [&](const std::vector<int>& columns, const std::vector<double>* coefficients, double rhs) {
        std::vector<std::pair<int, double>> sums;
        for (std::size_t i = 0; i < columns.size(); ++i)
            sums.emplace_back(orbit_of[static_cast<std::size_t>(columns[i])],
                              coefficients != nullptr ? (*coefficients)[i] : 1.0);
        std::sort(sums.begin(), sums.end());
        std::vector<std::pair<int, double>> merged;
        for (const auto& [orbit, value] : sums) {
            if (!merged.empty() && merged.back().first == orbit)
                merged.back().second += value;
            else
                merged.emplace_back(orbit, value);
        }
        return Row{std::move(merged), rhs};
    };
    std::set<Row> seen;
    ClpSimplex lp;
    lp.setLogLevel(0);
    const auto add_rows = [&](const std::vector<Row>& rows) {
        std::vector<CoinBigIndex> starts{0};
        std::vector<int> columns;
        std::vector<double> elements;
        std::vector<double> lower;
        for (const Row& row : rows) {
            for (const auto& [orbit, value] : row.first) {
                columns.push_back(orbit);
                elements.push_back(value);
            }
            starts.push_back(static_cast<CoinBigIndex>(columns.size()));
            lower.push_back(row.second);
        }
        const std::vector<double> upper(rows.size(), COIN_DBL_MAX);
        lp.addRows(static_cast<int>(rows.size()), lower.data(), upper.data(), starts.data(), columns.data(),
                   elements.data());
    };
    std::vector<double> cost(static_cast<std::size_t>(orbits), 0.0);
    for (int c = 0; c < n; ++c)
        cost[static_cast<std::size_t>(orbit_of[static_cast<std::size_t>(c)])] +=
            static_cast<double>(chart.cost[static_cast<std::size_t>(c)]);
    const std::vector<double> lower(static_cast<std::size_t>(orbits), 0.0);
    const std::vector<double> upper(static_cast<std::size_t>(orbits), 1.0);
    const std::vector<CoinBigIndex> empty_columns(static_cast<std::size_t>(orbits) + 1, 0);
    lp.addColumns(orbits, lower.data(), upper.data(), cost.data(), empty_columns.data(), nullptr, nullptr);
    std::vector<Row> rows;
    for (const std::vector<int>& row : chart.rows) {
        Row over = over_orbits(row, nullptr, 1.0);
        if (seen.insert(over).second)
            rows.push_back(std::move(over));
    }
    add_rows(rows);
    const auto solve = [&] {
        lp.dual();
        ++solves;
        return lp.isProvenOptimal();
    };
    if (!solve())
        return -1;
    std::vector<double> x(static_cast<std::size_t>(n));
    for (int round = 0; round < kCutRounds; ++round) {
        const double* y = lp.primalColumnSolution();
        for (int c = 0; c < n; ++c)
            x[static_cast<std::size_t>(c)] = y[orbit_of[static_cast<std::size_t>(c)]];
        std::vector<Row> cuts;
        for (const Cut& cut : Separate(chart, x.data())) {
            Row over = over_orbits(cut.columns, &cut.coefficients, cut.rhs);
            if (seen.insert(over).second)
                cuts.push_back(std::move(over));
        }
        if (cuts.empty())
            break;
        add_rows(cuts);
        if (!solve())
            return -1;
    }
    return LpCeil(lp.objectiveValue());
}

// Takes the largest fractional column and solves again until the solution
// is whole; false when the work limit or the solver stops it first.
template <typename Solve, typename Spent>
bool Dive(OsiClpSolverInterface& model, int n, const Solve& solve, const Spent& spent, std::vector<int>& cover)
{
    for (;;) {
        const double* x = model.getColSolution();
        int largest = -1;
        for (int c = 0; c < n; ++c)
            if (x[c] > kWhole && x[c] < 1 - kWhole && (largest < 0 || x[c] > x[largest]))
                largest = c;
        if (largest < 0)
            break;
        if (spent())
            return false;
        model.setColLower(largest, 1.0);
        if (!solve())
            return false;
    }
    const double* x = model.getColSolution();
    for (int c = 0; c < n; ++c)
        if (x[c] >= 1 - kWhole)
            cover.push_back(c);
    return true;
}

// Depth first below the root (its cuts kept, every bound reset at each
// node), by the number of columns (`fewest`) or by the costs; the best
// cover found replaces the solution's. True when the tree is done before
// the work limit: the solution's cover is then the best by that measure.
// A node's symmetries are its parent's that fix the column taken in; the
// branch leaving a whole orbit out keeps its parent's.
// `rows_of` holds each column's rows (RowsOf).
template <typename Solve, typename Spent>
bool Search(const SparseChart& chart, const std::vector<std::vector<int>>& rows_of,
            const std::vector<std::vector<int>>& group, OsiClpSolverInterface& model, const Solve& solve,
            const Spent& spent, bool fewest, SparseSolution& solution)
{
    const int n = chart.columns;
    struct Node {
        std::vector<std::pair<int, bool>> fixed;        // by branching
        std::vector<std::pair<int, bool>> settled;      // by reduced costs
        std::shared_ptr<const std::vector<int>> group;  // indices into `group`
        // The parent's basis, which the node starts from: the basis the
        // last node left lies far from it once a subtree is done (on the
        // dense charts a fifth of the pivots go that way).
        std::shared_ptr<const std::vector<unsigned char>> basis;
    };
    std::vector<int> all(group.size());
    for (std::size_t g = 0; g < all.size(); ++g)
        all[g] = static_cast<int>(g);
    std::vector<Node> open;
    open.push_back({{}, {}, std::make_shared<const std::vector<int>>(std::move(all)), nullptr});
    std::vector<char> in_orbit(static_cast<std::size_t>(n), 0);
    std::vector<char> held(chart.rows.size(), 0);
    ClpSimplex& simplex = *model.getModelPtr();
    while (!open.empty()) {
        if (spent())
            return false;
        Node node = std::move(open.back());
        open.pop_back();
        for (int c = 0; c < n; ++c) {
            model.setColLower(c, 0.0);
            model.setColUpper(c, 1.0);
        }
        for (const auto* fixings : {&node.settled, &node.fixed})
            for (const auto& [c, in] : *fixings) {
                if (in)
                    model.setColLower(c, 1.0);
                else
                    model.setColUpper(c, 0.0);
            }
        if (node.basis)
            std::copy(node.basis->begin(), node.basis->end(), simplex.statusArray());
        if (!solve()) {
            // Only a relaxation shown empty cuts a node off.
            if (!simplex.isProvenPrimalInfeasible())
                return false;
            continue;
        }
        const std::int64_t best = fewest ? static_cast<std::int64_t>(solution.cover.size()) : solution.cost;
        const double z = model.getObjValue();
        if (LpCeil(z) >= best)
            continue;
        const double* x = model.getColSolution();
        const double* reduced = model.getReducedCost();
        for (int c = 0; c < n; ++c) {
            if (model.getColLower()[c] == model.getColUpper()[c])
                continue;
            if (x[c] <= kWhole && reduced[c] > 0 && LpCeil(z + reduced[c]) >= best)
                node.settled.emplace_back(c, false);
            else if (x[c] >= 1 - kWhole && reduced[c] < 0 && LpCeil(z - reduced[c]) >= best)
                node.settled.emplace_back(c, true);
        }
        // The branch column: the most undecided weighed by how much of the
        // chart it would settle, its distance from whole times its rows no
        // column at 1 holds yet: on the dense sets of the hard set it takes
        // fewer linear programs than the most undecided alone.
        for (std::size_t r = 0; r < chart.rows.size(); ++r)
            held[r] =
                std::any_of(chart.rows[r].begin(), chart.rows[r].end(), [&](int c) { return x[c] >= 1 - kWhole; });
        int branch = -1;
        double branch_score = 0;
        for (int c = 0; c < n; ++c) {
            if (x[c] <= kWhole || x[c] >= 1 - kWhole)
                continue;
            const auto& rows = rows_of[static_cast<std::size_t>(c)];
            const auto open_rows =
                std::count_if(rows.begin(), rows.end(), [&](int r) { return !held[static_cast<std::size_t>(r)]; });
            const double score = std::min(x[c], 1 - x[c]) * static_cast<double>(open_rows);
            if (branch < 0 || score > branch_score) {
                branch = c;
                branch_score = score;
            }
        }
        if (branch < 0) {
            std::vector<int> cover;
            for (int c = 0; c < n; ++c)
                if (x[c] >= 1 - kWhole)
                    cover.push_back(c);
            // Where the costs order covers by columns first, the cheaper is
            // never the longer, so this also serves the count of columns.
            Offer(chart, std::move(cover), solution);
            continue;
        }
        std::vector<int> orbit{branch};
        in_orbit[static_cast<std::size_t>(branch)] = 1;
        auto fixing = std::make_shared<std::vector<int>>();
        for (const int g : *node.group) {
            const int image = group[static_cast<std::size_t>(g)][static_cast<std::size_t>(branch)];
            if (image == branch)
                fixing->push_back(g);
            else if (!in_orbit[static_cast<std::size_t>(image)]) {
                in_orbit[static_cast<std::size_t>(image)] = 1;
                orbit.push_back(image);
            }
        }
        for (const int c : orbit)
            in_orbit[static_cast<std::size_t>(c)] = 0;
        const auto basis = std::make_shared<const std::vector<unsigned char>>(
            simplex.statusArray(), simplex.statusArray() + simplex.numberColumns() + simplex.numberRows());
        Node out{node.fixed, node.settled, node.group, basis};
        for (const int c : orbit)
            out.fixed.emplace_back(c, false);
        Node in{std::move(node.fixed), std::move(node.settled), std::move(fixing), basis};
        in.fixed.emplace_back(branch, true);
        open.push_back(std::move(out));
        open.push_back(std::move(in));
    }
    return true;
}

SparseSolution Settled(SparseSolution solution)
{
    solution.proved = !solution.cover.empty() && solution.cost <= solution.bound;
    return solution;
}

// The rows of `model` past the chart's `rows`: the cuts found at the root.
std::vector<ValidInequality> CutsOf(const OsiClpSolverInterface& model, int rows)
{
    std::vector<ValidInequality> cuts;
    // Read from the matrix's arrays: its packed-vector view would refer to
    // CoinUtils' type information, a variable of a library that is loaded
    // on its first call (loader/on_demand.cmake).
    const CoinPackedMatrix* by_row = model.getMatrixByRow();
    const CoinBigIndex* starts = by_row->getVectorStarts();
    const int* lengths = by_row->getVectorLengths();
    const int* indices = by_row->getIndices();
    const double* elements = by_row->getElements();
    for (int r = rows; r < model.getNumRows(); ++r) {
        const CoinBigIndex first = starts[r];
        const CoinBigIndex last = first + lengths[r];
        ValidInequality cut;
        cut.columns.assign(indices + first, indices + last);
        cut.coefficients.assign(elements + first, elements + last);
        cut.at_least = model.getRowLower()[r];
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

// A stage of the search handed to CBC's branch and cut: the chart by the
// number of columns (`fewest`) or by the costs, with `exactly` columns where
// that is >= 0, the solution's cover as the incumbent and what is left of
// the work as its node limit. True when CBC proved its cover the best by
// that measure; the solution then holds it.
bool BranchAndCutStage(const SparseChart& chart, const std::vector<ValidInequality>& cuts, int exactly, bool fewest,
                       std::int64_t work_limit, const std::atomic<bool>* stop, SparseSolution& solution)
{
    if (solution.solves >= work_limit || (stop != nullptr && stop->load()))
        return false;
    CoveringProgram program;
    program.cuts = cuts;
    program.columns = chart.columns;
    program.rows = chart.rows;
    program.cost = fewest ? std::vector<std::int64_t>(chart.cost.size(), 1) : chart.cost;
    program.exactly = exactly;
    const BranchAndCut solved =
        SolveByBranchAndCut(program, solution.cover, std::min(work_limit - solution.solves, kBranchAndCutNodes), stop);
    solution.solves += solved.nodes;
    solution.branch_and_cut_nodes += solved.nodes;
    std::int64_t cost = 0;
    for (const int c : solved.cover)
        cost += chart.cost[static_cast<std::size_t>(c)];
    if (!solved.cover.empty() && (fewest ? solved.cover.size() < solution.cover.size() : cost < solution.cost)) {
        solution.cover = solved.cover;
        solution.cost = cost;
    }
    return solved.proved;
}

// The steps of SolveSparseChart on one chart; the relaxation and the
// solution found so far are kept between them.
class SparseSolver {
public:
    SparseSolver(const SparseChart& chart, std::int64_t work_limit, const std::atomic<bool>* stop)
        : chart_(chart),
          work_limit_(work_limit),
          stop_(stop),
          m_(static_cast<int>(chart.rows.size())),
          n_(chart.columns)
    {
    }

    SparseSolution Run()
    {
        if (m_ == 0 || n_ == 0)
            return solution_;
        termwerk::exact::detail::ResetCoinRandom();
        if (!StartFromGreedy() || work_limit_ <= 0)
            return solution_;
        // With symmetries, the relaxation over their orbits gives the bound
        // for a fraction of the full one's cost; where the walk meets it,
        // nothing else is needed.
        if (columns_first_ && !chart_.symmetries.empty() && !Spent() && WalkToOrbitBound())
            return Settled(solution_);
        LoadRelaxation();
        if (!SolveLp() || !CutByPairs())
            return solution_;
        std::int64_t bound = std::max(LpCeil(model_->getObjValue()), solution_.bound);
        solution_.bound = bound;
        if (columns_first_) {
            if (!walked_)
                Walk();
        } else if (!DiveTwice(bound)) {
            return Settled(solution_);
        }
        if (solution_.cost <= bound || !ToRoot())
            return Settled(solution_);
        const std::int64_t reached = CutRounds();
        if (reached < 0)
            return Settled(solution_);
        bound = std::max(bound, reached);
        // A higher bound may prove the cover found; if not, the relaxation
        // changed enough to dive again.
        if (bound > solution_.bound) {
            solution_.bound = bound;
            if (solution_.cost > bound && !columns_first_)
                DiveTwice(bound);
        }
        if (solution_.cost <= solution_.bound || !ToRoot())
            return Settled(solution_);
        SearchInStages();
        return Settled(solution_);
    }

private:
    // The greedy cover is the answer where nothing better comes before the
    // limit, and the local search's start. False when a row has no column.
    bool StartFromGreedy()
    {
        greedy_ = GreedyCover(chart_);
        if (greedy_.empty())
            return false;
        std::sort(greedy_.begin(), greedy_.end());
        solution_.cover = greedy_;
        for (const int c : greedy_)
            solution_.cost += chart_.cost[static_cast<std::size_t>(c)];
        // Where the costs order covers by their number of columns first (an
        // irredundant cover has at most min(m, n) columns), a local search
        // from the greedy cover finds the covers in place of the dives: on
        // the near-symmetric charts it finds the one the dives ended a
        // column or two above, for a few hundredths of what they cost, and
        // on the dense ones the search after it needs less than half the
        // pivots it needed after the dives.
        const auto costs = std::minmax_element(chart_.cost.begin(), chart_.cost.end());
        const std::int64_t cheapest = *costs.first;
        dearest_ = *costs.second;
        columns_first_ = (dearest_ - cheapest) * std::min(m_, n_) < cheapest;
        return true;
    }

    // The work is spent at the limit, or when the caller no longer wants
    // the answer; either leaves the cover unproved.
    bool Spent() const { return solution_.solves >= work_limit_ || Stopped(); }
    bool Stopped() const { return stop_ != nullptr && stop_->load(); }

    void Walk()
    {
        walked_ = true;
        const auto least = static_cast<std::size_t>((solution_.bound + dearest_ - 1) / dearest_);
        Offer(chart_, FewerColumns(chart_, greedy_, least, chart_.symmetries.empty() ? kWalkStepsPlain : kWalkSteps),
              solution_);
    }

    // The bound over the symmetries' orbits, and the walk towards it; true
    // when the walk meets it.
    bool WalkToOrbitBound()
    {
        const std::int64_t orbit_bound = OrbitBound(chart_, solution_.solves);
        if (orbit_bound < 0)
            return false;
        solution_.bound = orbit_bound;
        Walk();
        return solution_.cost <= solution_.bound;
    }

    // The relaxation of the whole chart: every row covered at least once,
    // 0 <= x <= 1, each column marked whole for the cut generator.
    void LoadRelaxation()
    {
        rows_of_ = RowsOf(chart_);
        std::vector<int> starts{0};
        std::vector<int> entries;
        std::vector<int> lengths;
        for (const auto& rows : rows_of_) {
            entries.insert(entries.end(), rows.begin(), rows.end());
            starts.push_back(static_cast<int>(entries.size()));
            lengths.push_back(static_cast<int>(rows.size()));
        }
        const std::vector<double> ones(entries.size(), 1.0);
        const CoinPackedMatrix matrix(true, m_, n_, static_cast<CoinBigIndex>(entries.size()), ones.data(),
                                      entries.data(), starts.data(), lengths.data());
        const std::vector<double> lower(static_cast<std::size_t>(n_), 0.0);
        const std::vector<double> upper(static_cast<std::size_t>(n_), 1.0);
        cost_.assign(chart_.cost.begin(), chart_.cost.end());
        const std::vector<double> row_lower(static_cast<std::size_t>(m_), 1.0);
        const std::vector<double> row_upper(static_cast<std::size_t>(m_), COIN_DBL_MAX);
        model_.emplace();
        model_->messageHandler()->setLogLevel(0);
        model_->getModelPtr()->setLogLevel(0);
        model_->loadProblem(matrix, lower.data(), upper.data(), cost_.data(), row_lower.data(), row_upper.data());
        for (int c = 0; c < n_; ++c)
            model_->setInteger(c);
    }

    // CLP's dual simplex itself, as the dives have always been run; the
    // interface around it is for the cut generator, which reads the
    // tableau through it (resolve() before each round brings its view of
    // the basis up to date).
    bool SolveLp()
    {
        ClpSimplex& simplex = *model_->getModelPtr();
        simplex.dual();
        ++solution_.solves;
        return simplex.isProvenOptimal();
    }

    // Back to the root's relaxation: every column free (the dives fix
    // columns in, the search out as well; cuts drawn from a relaxation with
    // a column fixed would hold only there), the real costs.
    bool ToRoot()
    {
        for (int c = 0; c < n_; ++c) {
            model_->setColLower(c, 0.0);
            model_->setColUpper(c, 1.0);
            model_->setObjCoeff(c, cost_[static_cast<std::size_t>(c)]);
        }
        return !Spent() && SolveLp();
    }

    // The pairs' cuts at the root until a round finds none. False when the
    // solver failed.
    bool CutByPairs()
    {
        for (int round = 0; round < kCutRounds && !Spent(); ++round) {
            const std::vector<Cut> cuts = Separate(chart_, model_->getColSolution());
            if (cuts.empty())
                break;
            AddCuts(*model_, cuts);
            if (!SolveLp())
                return false;
        }
        return true;
    }

    // Two dives from the root, where the costs do not put fewer columns
    // first: by the costs, and by the number of columns alone. Either may
    // end on the bound where the other does not. False when the limit or
    // the solver stopped them.
    bool DiveTwice(std::int64_t bound)
    {
        const auto solve = [this] { return SolveLp(); };
        const auto spent = [this] { return Spent(); };
        for (const bool by_cost : {true, false}) {
            if (!by_cost) {
                for (int c = 0; c < n_; ++c) {
                    model_->setColLower(c, 0.0);
                    model_->setObjCoeff(c, 1.0);
                }
                if (Spent() || !SolveLp())
                    return false;
            }
            std::vector<int> cover;
            if (!Dive(*model_, n_, solve, spent, cover))
                return false;
            Offer(chart_, std::move(cover), solution_);
            if (solution_.cost <= bound)
                break;
        }
        return true;
    }

    // Gomory's cuts, from the root's tableau only (cuts from a node would
    // hold only below it), with the pairs' cuts again, on the relaxation as
    // it stands with its objective, until a round finds none or two rounds
    // in a row lift the bound by nothing: the bound they reach, or -1 where
    // the work or the solver stopped them. Where there are dives they come
    // first: dives on a relaxation with the cuts take other paths among its
    // many optima, and ended above the bound on charts whose first dives
    // met it.
    std::int64_t CutRounds()
    {
        std::int64_t reached = LpCeil(model_->getObjValue());
        for (int round = 0, flat = 0; round < kCutRounds && flat < 2 && !Spent(); ++round) {
            model_->resolve();
            ++solution_.solves;
            std::vector<Cut> cuts = Separate(chart_, model_->getColSolution());
            std::vector<Cut> gomory = model_->isProvenOptimal() ? GomoryCuts(*model_, round) : std::vector<Cut>{};
            cuts.insert(cuts.end(), std::make_move_iterator(gomory.begin()), std::make_move_iterator(gomory.end()));
            if (cuts.empty())
                break;
            AddCuts(*model_, cuts);
            if (!SolveLp())
                return -1;
            const std::int64_t now = LpCeil(model_->getObjValue());
            flat = now > reached ? 0 : flat + 1;
            reached = std::max(reached, now);
        }
        return reached;
    }

    // The search on the relaxation with the root's cuts. Each stage has a
    // share of the work; what it leaves open goes to CBC's branch and cut
    // with the best cover as its incumbent and the cuts drawn so far. Two
    // stages only where the costs order covers by their number of columns
    // first: the fewest columns, then the cheapest cover of that many.
    void SearchInStages()
    {
        const std::vector<std::vector<int>> group = GroupOf(chart_.symmetries, kSearchGroup);
        const std::int64_t stage_solves =
            chart_.symmetries.empty() ? kSolvesBeforeBranchAndCut : kSolvesBeforeBranchAndCutWithSymmetries;
        std::int64_t stage_end = 0;
        const auto next_stage = [&] { stage_end = std::min(work_limit_, solution_.solves + stage_solves); };
        const auto solve = [this] { return SolveLp(); };
        const auto stage_spent = [&] { return solution_.solves >= stage_end || Stopped(); };
        next_stage();
        if (!columns_first_) {
            if (Search(chart_, rows_of_, group, *model_, solve, stage_spent, false, solution_) ||
                BranchAndCutStage(chart_, CutsOf(*model_, m_), -1, false, work_limit_, stop_, solution_))
                solution_.bound = solution_.cost;
            return;
        }
        // Each stage first takes cuts at the root under its own objective:
        // the cuts drawn under the costs leave the count of columns well
        // below its whole-number optimum on the near-symmetric charts, and
        // those drawn under the count reach it on many of them, so no search
        // is needed.
        for (int c = 0; c < n_; ++c)
            model_->setObjCoeff(c, 1.0);
        if (!FewestFound(group, solve, stage_spent))
            return;
        // The fewest columns are settled: a row holding their number makes
        // the costs count what lies beyond them alone.
        const int fewest = static_cast<int>(solution_.cover.size());
        std::vector<int> every(static_cast<std::size_t>(n_));
        for (int c = 0; c < n_; ++c) {
            every[static_cast<std::size_t>(c)] = c;
            model_->setObjCoeff(c, cost_[static_cast<std::size_t>(c)]);
        }
        const std::vector<double> ones_row(static_cast<std::size_t>(n_), 1.0);
        model_->addRow(n_, every.data(), ones_row.data(), fewest, fewest);
        next_stage();
        if (!ToRoot())
            return;
        const std::int64_t cheapest_bound = CutRounds();
        if (cheapest_bound < 0)
            return;
        solution_.bound = std::max(solution_.bound, cheapest_bound);
        if (solution_.cost <= solution_.bound ||
            Search(chart_, rows_of_, group, *model_, solve, stage_spent, false, solution_) ||
            BranchAndCutStage(chart_, CutsOf(*model_, m_), fewest, false, work_limit_, stop_, solution_))
            solution_.bound = solution_.cost;
    }

    // The first stage: the fewest columns, with the objective counting
    // columns already set. False when the work or the solver stopped it
    // unsettled.
    template <typename Solve, typename StageSpent>
    bool FewestFound(const std::vector<std::vector<int>>& group, const Solve& solve, const StageSpent& stage_spent)
    {
        if (!SolveLp())
            return false;
        const std::int64_t least = CutRounds();
        if (least < 0)
            return false;
        if (least >= static_cast<std::int64_t>(solution_.cover.size()))
            return true;
        return Search(chart_, rows_of_, group, *model_, solve, stage_spent, true, solution_) ||
               BranchAndCutStage(chart_, CutsOf(*model_, m_), -1, true, work_limit_, stop_, solution_);
    }

    const SparseChart& chart_;
    const std::int64_t work_limit_;
    const std::atomic<bool>* const stop_;
    const int m_;
    const int n_;
    SparseSolution solution_;
    std::vector<int> greedy_;
    std::int64_t dearest_ = 0;
    bool columns_first_ = false;
    bool walked_ = false;
    std::vector<std::vector<int>> rows_of_;
    std::vector<double> cost_;
    // Made when the relaxation is loaded: a chart settled before needs no
    // solver library (loader/on_demand.cmake).
    std::optional<OsiClpSolverInterface> model_;
};

}  // namespace

SparseSolution SolveSparseChart(const SparseChart& chart, std::int64_t work_limit, const std::atomic<bool>* stop)
{
    const auto lock = termwerk::exact::detail::LockCoin();
    return SparseSolver(chart, work_limit, stop).Run();
}

std::vector<int> FewerColumns(const SparseChart& chart, const std::vector<int>& start, std::size_t least,
                              std::int64_t steps)
{
    const std::vector<std::vector<int>> rows_of = RowsOf(chart);
    const std::size_t m = chart.rows.size();
    const auto n = static_cast<std::size_t>(chart.columns);
    const auto at = [](auto& v, int i) -> auto& { return v[static_cast<std::size_t>(i)]; };
    std::vector<int> times(m, 0);  // columns of the cover holding each row
    std::vector<std::int64_t> weight(m, 1);
    std::vector<std::int64_t> score(n, 0);  // out of the cover: the weight it would close;
                                            // in it: minus the weight only it holds
    std::vector<int> members;               // the cover, and where each stands in it
    std::vector<int> member_at(n, -1);
    std::vector<char> may_enter(n, 1);
    std::vector<std::int64_t> moved(n, 0);  // the step each column last moved at
    std::vector<int> open;                  // open rows, and where each stands
    std::vector<int> open_at(m, -1);
    const auto open_row = [&](int r) {
        at(open_at, r) = static_cast<int>(open.size());
        open.push_back(r);
    };
    const auto close_row = [&](int r) {
        const int i = at(open_at, r);
        at(open, i) = open.back();
        at(open_at, open.back()) = i;
        open.pop_back();
        at(open_at, r) = -1;
    };
    // The one column of the cover other than `c` holding row r.
    const auto other_holder = [&](int r, int c) {
        for (const int d : at(chart.rows, r))
            if (d != c && at(member_at, d) >= 0)
                return d;
        return c;
    };
    const auto touch_neighbours = [&](int c) {
        for (const int r : at(rows_of, c))
            for (const int d : at(chart.rows, r))
                at(may_enter, d) = 1;
    };
    const auto add = [&](int c) {
        for (const int r : at(rows_of, c)) {
            if (at(times, r) == 0) {
                close_row(r);
                for (const int d : at(chart.rows, r))
                    if (d != c)
                        at(score, d) -= at(weight, r);
            } else if (at(times, r) == 1) {
                at(score, other_holder(r, c)) += at(weight, r);
            }
            ++at(times, r);
        }
        at(score, c) = -at(score, c);
        at(member_at, c) = static_cast<int>(members.size());
        members.push_back(c);
    };
    const auto remove = [&](int c) {
        for (const int r : at(rows_of, c)) {
            --at(times, r);
            if (at(times, r) == 0) {
                open_row(r);
                for (const int d : at(chart.rows, r))
                    if (d != c)
                        at(score, d) += at(weight, r);
            } else if (at(times, r) == 1) {
                at(score, other_holder(r, c)) -= at(weight, r);
            }
        }
        at(score, c) = -at(score, c);
        const int i = at(member_at, c);
        at(members, i) = members.back();
        at(member_at, members.back()) = i;
        members.pop_back();
        at(member_at, c) = -1;
    };
    // Of `candidates` passing `allowed`, the highest score, then the
    // longest unmoved, then the lowest index; -1 when none passes.
    const auto best_of = [&](const std::vector<int>& candidates, const auto& allowed) {
        int best = -1;
        for (const int c : candidates) {
            if (!allowed(c))
                continue;
            if (best < 0 || at(score, c) > at(score, best) ||
                (at(score, c) == at(score, best) &&
                 (at(moved, c) < at(moved, best) || (at(moved, c) == at(moved, best) && c < best))))
                best = c;
        }
        return best;
    };

    for (std::size_t r = 0; r < m; ++r)
        open_row(static_cast<int>(r));
    for (std::size_t c = 0; c < n; ++c)
        score[c] = static_cast<std::int64_t>(rows_of[c].size());
    for (const int c : start)
        add(c);
    std::vector<int> best = start;
    std::uint_fast32_t seed = 1;  // std::minstd_rand's recurrence, the same everywhere
    const auto next = [&] { return seed = static_cast<std::uint_fast32_t>(seed * 48271ULL % 2147483647ULL); };
    int last_added = -1;
    for (std::int64_t step = 1; step <= steps; ++step) {
        while (open.empty()) {
            best = members;
            if (best.size() <= least)
                break;
            const int c = best_of(members, [](int) { return true; });
            remove(c);
            at(moved, c) = step;
        }
        if (open.empty())
            break;
        const int out = best_of(members, [&](int c) { return c != last_added; });
        if (out >= 0) {
            remove(out);
            touch_neighbours(out);
            at(may_enter, out) = 0;
            at(moved, out) = step;
        }
        const int row = at(open, static_cast<int>(next() % open.size()));
        int in = best_of(at(chart.rows, row), [&](int c) { return at(may_enter, c) != 0; });
        if (in < 0)
            in = best_of(at(chart.rows, row), [](int) { return true; });
        add(in);
        touch_neighbours(in);
        at(moved, in) = step;
        last_added = in;
        for (const int r : open) {
            ++at(weight, r);
            for (const int d : at(chart.rows, r))
                ++at(score, d);
        }
    }
    std::sort(best.begin(), best.end());
    return best;
}

SparseCount CountByExchanges(const SparseChart& chart, const std::vector<int>& cheapest, int limit)
{
    // The empty cover (a chart without rows) is the only one of its cost.
    if (cheapest.empty())
        return {std::min(limit, 1), limit < 1};
    const std::vector<std::vector<int>> rows_of = RowsOf(chart);
    std::vector<int> times(chart.rows.size(), 0);
    std::vector<int> held(static_cast<std::size_t>(chart.columns), 0);
    std::vector<char> in_cover(static_cast<std::size_t>(chart.columns), 0);
    const auto exchanges = [&](const std::vector<int>& cover, const auto& swap) {
        for (const int c : cover) {
            in_cover[static_cast<std::size_t>(c)] = 1;
            for (const int r : rows_of[static_cast<std::size_t>(c)])
                ++times[static_cast<std::size_t>(r)];
        }
        bool going = true;
        for (std::size_t i = 0; i < cover.size() && going; ++i) {
            const int out = cover[i];
            std::vector<int> only;
            for (const int r : rows_of[static_cast<std::size_t>(out)])
                if (times[static_cast<std::size_t>(r)] == 1)
                    only.push_back(r);
            if (only.empty())
                continue;
            for (const int r : only)
                for (const int c : chart.rows[static_cast<std::size_t>(r)])
                    ++held[static_cast<std::size_t>(c)];
            for (const int in : chart.rows[static_cast<std::size_t>(only.front())]) {
                if (held[static_cast<std::size_t>(in)] != static_cast<int>(only.size()) ||
                    chart.cost[static_cast<std::size_t>(in)] != chart.cost[static_cast<std::size_t>(out)] ||
                    in_cover[static_cast<std::size_t>(in)])
                    continue;
                if (!(going = swap(i, in)))
                    break;
            }
            for (const int r : only)
                for (const int c : chart.rows[static_cast<std::size_t>(r)])
                    held[static_cast<std::size_t>(c)] = 0;
        }
        for (const int c : cover) {
            in_cover[static_cast<std::size_t>(c)] = 0;
            for (const int r : rows_of[static_cast<std::size_t>(c)])
                times[static_cast<std::size_t>(r)] = 0;
        }
    };
    const std::vector<std::vector<int>> no_symmetries;
    CoverWalk walk(chart.columns, no_symmetries, cheapest.size(), limit + 1);
    walk.Start(cheapest);
    const int reached = static_cast<int>(walk.Run(exchanges).size());
    SparseCount count;
    count.more = reached > limit;
    count.count = count.more ? limit : reached;
    return count;
}

std::vector<int> GreedyCover(const SparseChart& chart)
{
    const std::vector<std::vector<int>> rows_of = RowsOf(chart);
    // A column's count of open rows only falls as columns are taken, so a
    // count found stale on top of the heap is lowered and pushed back: the
    // column taken is the one a scan of every column would take (most open
    // rows, then the cheaper, then the lower index), without the scan.
    struct Entry {
        int count;
        std::int64_t cost;
        int column;
        bool operator<(const Entry& other) const
        {
            if (count != other.count)
                return count < other.count;
            if (cost != other.cost)
                return cost > other.cost;
            return column > other.column;
        }
    };
    std::priority_queue<Entry> heap;
    for (int c = 0; c < chart.columns; ++c) {
        const auto count = static_cast<int>(rows_of[static_cast<std::size_t>(c)].size());
        if (count > 0)
            heap.push({count, chart.cost[static_cast<std::size_t>(c)], c});
    }
    std::vector<int> cover;
    std::vector<bool> open(chart.rows.size(), true);
    std::size_t left = chart.rows.size();
    while (left > 0) {
        if (heap.empty())
            return {};  // a row no column covers
        Entry top = heap.top();
        heap.pop();
        const auto& rows = rows_of[static_cast<std::size_t>(top.column)];
        const auto count = static_cast<int>(
            std::count_if(rows.begin(), rows.end(), [&](int r) { return open[static_cast<std::size_t>(r)]; }));
        if (count < top.count) {
            if (count > 0)
                heap.push({count, top.cost, top.column});
            continue;
        }
        cover.push_back(top.column);
        for (const int r : rows) {
            if (open[static_cast<std::size_t>(r)]) {
                open[static_cast<std::size_t>(r)] = false;
                --left;
            }
        }
    }
    return WithoutRedundant(chart, std::move(cover));
}

}  // namespace termwerk::exact::detail
