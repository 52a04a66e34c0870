#include "exact/lp.hpp"

#include <ClpSimplex.hpp>
#include <CoinPackedMatrix.hpp>

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// A column at 1 - kWhole or above counts as taken, at kWhole or below as not.
constexpr double kWhole = 1e-6;

}  // namespace

LpRoot SolveLpRoot(const CoverProblem& problem, const Chart& chart, int columns, int dive_limit)
{
    LpRoot root;
    root.prices.fill(-1.0);
    std::array<int, RowSet::kRows> index{};
    std::vector<int> rows;
    const auto& words = chart.open_rows.Words();
    for (int w = 0; w < 4; ++w)
        for (std::uint64_t bits = words[static_cast<std::size_t>(w)]; bits != 0; bits &= bits - 1) {
            const int r = w * 64 + std::countr_zero(bits);
            index[static_cast<std::size_t>(r)] = static_cast<int>(rows.size());
            rows.push_back(r);
        }
    const bool fixed = columns >= 0;
    std::vector<int> ids;
    std::vector<int> starts{0};
    std::vector<int> entries;
    std::vector<double> cost;
    for (std::size_t w = 0; w < chart.open_columns.size(); ++w)
        for (std::uint64_t bits = chart.open_columns[w]; bits != 0; bits &= bits - 1) {
            const int c = static_cast<int>(w * 64) + std::countr_zero(bits);
            const RowSet covered = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
            if (covered.None())
                continue;
            ids.push_back(c);
            cost.push_back(problem.cost[static_cast<std::size_t>(c)]);
            const auto& cw = covered.Words();
            for (int k = 0; k < 4; ++k)
                for (std::uint64_t b = cw[static_cast<std::size_t>(k)]; b != 0; b &= b - 1)
                    entries.push_back(index[static_cast<std::size_t>(k * 64 + std::countr_zero(b))]);
            if (fixed)
                entries.push_back(static_cast<int>(rows.size()));  // the row counting columns
            starts.push_back(static_cast<int>(entries.size()));
        }
    const int m = static_cast<int>(rows.size()) + (fixed ? 1 : 0);
    const int n = static_cast<int>(ids.size());
    if (rows.empty() || n == 0)
        return root;
    const std::vector<double> ones(entries.size(), 1.0);
    std::vector<int> lengths(static_cast<std::size_t>(n));
    for (int j = 0; j < n; ++j)
        lengths[static_cast<std::size_t>(j)] = starts[static_cast<std::size_t>(j) + 1] - starts[static_cast<std::size_t>(j)];
    const CoinPackedMatrix matrix(true, m, n, static_cast<CoinBigIndex>(entries.size()), ones.data(), entries.data(),
                                  starts.data(), lengths.data());
    std::vector<double> lower(static_cast<std::size_t>(n), 0.0);
    std::vector<double> upper(static_cast<std::size_t>(n), 1.0);
    std::vector<double> rowLower(static_cast<std::size_t>(m), 1.0);
    std::vector<double> rowUpper(static_cast<std::size_t>(m), COIN_DBL_MAX);
    if (fixed)
        rowLower.back() = rowUpper.back() = columns;

    ClpSimplex model;
    model.setLogLevel(0);
    model.loadProblem(matrix, lower.data(), upper.data(), cost.data(), rowLower.data(), rowUpper.data());
    // From scratch the primal simplex is about twice as fast as the dual on
    // these charts (measured); after fixing a column, the dual.
    model.primal();
    ++root.solves;
    if (!model.isProvenOptimal())
        return root;
    root.solved = true;
    root.value = model.objectiveValue();
    const double* duals = model.dualRowSolution();
    for (std::size_t i = 0; i < rows.size(); ++i)
        root.prices[static_cast<std::size_t>(rows[i])] = std::max(0.0, duals[i]);

    // Diving: the column nearest to being taken is taken, until the solution
    // is whole. It may end in a dearer cover than the best, or in none.
    for (int dive = 0; dive <= dive_limit; ++dive) {
        const double* x = model.primalColumnSolution();
        int pick = -1;
        for (int j = 0; j < n; ++j) {
            const double v = x[j];
            if (v <= kWhole || v >= 1 - kWhole)
                continue;
            if (pick < 0 || v > x[pick])
                pick = j;
        }
        if (pick < 0) {
            for (int j = 0; j < n; ++j)
                if (x[j] >= 1 - kWhole) {
                    root.cover.push_back(ids[static_cast<std::size_t>(j)]);
                    root.cover_cost += problem.cost[static_cast<std::size_t>(ids[static_cast<std::size_t>(j)])];
                }
            return root;
        }
        if (dive == dive_limit)
            break;
        model.setColumnLower(pick, 1.0);
        model.dual();
        ++root.solves;
        if (!model.isProvenOptimal())
            break;
    }
    return root;
}
