#include "exact/sparse_cover.hpp"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <algorithm>
#include <bit>
#include <cstddef>
#include <utility>

#include "exact/lp.hpp"

namespace {

// A column at 1 - kWhole or above counts as taken, at kWhole or below as not;
// a cut violated by no more than kWhole is not added.
constexpr double kWhole = 1e-6;
// Rounds of cuts at the root: on the hazard-free charts the bound stops
// rising after a few.
constexpr int kCutRounds = 20;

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

void AddCuts(ClpSimplex& model, const std::vector<Cut>& cuts)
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
    model.addRows(static_cast<int>(cuts.size()), lower.data(), upper.data(), starts.data(), columns.data(),
                  elements.data());
}

// Drops columns every row of which another column of the cover also covers,
// the dearest first: the dive may take a column its later choices make
// redundant.
std::vector<int> WithoutRedundant(const SparseChart& chart, std::vector<int> cover)
{
    std::vector<std::vector<int>> rows_of(static_cast<std::size_t>(chart.columns));
    for (std::size_t r = 0; r < chart.rows.size(); ++r)
        for (const int c : chart.rows[r])
            rows_of[static_cast<std::size_t>(c)].push_back(static_cast<int>(r));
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

// Takes the largest fractional column and solves again until the solution
// is whole; false when the work limit or the solver stops it first.
template <typename Solve>
bool Dive(ClpSimplex& model, int n, std::int64_t work_limit, const Solve& solve, const std::int64_t& solves,
          std::vector<int>& cover)
{
    for (;;) {
        const double* x = model.primalColumnSolution();
        int largest = -1;
        for (int c = 0; c < n; ++c)
            if (x[c] > kWhole && x[c] < 1 - kWhole && (largest < 0 || x[c] > x[largest]))
                largest = c;
        if (largest < 0)
            break;
        if (solves >= work_limit)
            return false;
        model.setColumnLower(largest, 1.0);
        if (!solve())
            return false;
    }
    const double* x = model.primalColumnSolution();
    for (int c = 0; c < n; ++c)
        if (x[c] >= 1 - kWhole)
            cover.push_back(c);
    return true;
}

}  // namespace

SparseSolution SolveSparseChart(const SparseChart& chart, std::int64_t work_limit)
{
    SparseSolution solution;
    const int m = static_cast<int>(chart.rows.size());
    const int n = chart.columns;
    if (m == 0 || n == 0 || work_limit <= 0)
        return solution;
    std::vector<std::vector<int>> rows_of(static_cast<std::size_t>(n));
    for (int r = 0; r < m; ++r)
        for (const int c : chart.rows[static_cast<std::size_t>(r)])
            rows_of[static_cast<std::size_t>(c)].push_back(r);
    std::vector<int> starts{0};
    std::vector<int> entries;
    std::vector<int> lengths;
    for (const auto& rows : rows_of) {
        entries.insert(entries.end(), rows.begin(), rows.end());
        starts.push_back(static_cast<int>(entries.size()));
        lengths.push_back(static_cast<int>(rows.size()));
    }
    const std::vector<double> ones(entries.size(), 1.0);
    const CoinPackedMatrix matrix(true, m, n, static_cast<CoinBigIndex>(entries.size()), ones.data(), entries.data(),
                                  starts.data(), lengths.data());
    const std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    const std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> cost(chart.cost.begin(), chart.cost.end());
    const std::vector<double> row_lower(static_cast<std::size_t>(m), 1.0);
    const std::vector<double> row_upper(static_cast<std::size_t>(m), COIN_DBL_MAX);
    ClpSimplex model;
    model.setLogLevel(0);
    model.loadProblem(matrix, lower.data(), upper.data(), cost.data(), row_lower.data(), row_upper.data());

    const auto solve = [&] {
        model.dual();
        ++solution.solves;
        return model.isProvenOptimal();
    };
    if (!solve())
        return solution;
    for (int round = 0; round < kCutRounds && solution.solves < work_limit; ++round) {
        const std::vector<Cut> cuts = Separate(chart, model.primalColumnSolution());
        if (cuts.empty())
            break;
        AddCuts(model, cuts);
        if (!solve())
            return solution;
    }
    const std::int64_t bound = LpCeil(model.objectiveValue());
    solution.bound = bound;

    // Two dives from the root: by the costs, and by the number of columns
    // alone. Either may end on the bound where the other does not (on
    // "3, 4 or 5 ones" only the second finds a cover of 168 terms).
    for (const bool by_cost : {true, false}) {
        if (!by_cost) {
            for (int c = 0; c < n; ++c) {
                model.setColumnLower(c, 0.0);
                model.setObjectiveCoefficient(c, 1.0);
            }
            if (solution.solves >= work_limit || !solve())
                break;
        }
        std::vector<int> cover;
        if (!Dive(model, n, work_limit, solve, solution.solves, cover))
            break;
        cover = WithoutRedundant(chart, std::move(cover));
        std::int64_t cost = 0;
        for (const int c : cover)
            cost += chart.cost[static_cast<std::size_t>(c)];
        if (solution.cover.empty() || cost < solution.cost) {
            solution.cover = std::move(cover);
            solution.cost = cost;
        }
        if (solution.cost <= bound)
            break;
    }
    solution.proved = !solution.cover.empty() && solution.cost <= bound;
    return solution;
}
