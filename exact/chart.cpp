/*
 * Sets up the covering chart: primes become columns, the root node opens everything, and a node
 * can be flattened into a sparse matrix.
 */
#include "exact/chart.hpp"

#include <array>

namespace termwerk::exact::detail {

CoverProblem ChartOfPrimes(const std::vector<Cube>& primes, const RowSet& on, int n)
{
    CoverProblem problem;
    problem.rows = on;
    for (const Cube& prime : primes) {
        problem.columns.push_back(prime.Rows(n) & on);
        // A prime of 3 literals costs 4096 + 3 = 4099.
        problem.cost.push_back(static_cast<int>(kTermCost) + prime.Literals());
    }
    return problem;
}

Chart RootChart(const CoverProblem& problem)
{
    Chart chart;
    chart.open_rows = problem.rows;
    chart.open_columns = BitSet(problem.columns.size(), true);
    return chart;
}

OpenMatrix OpenMatrixOf(const CoverProblem& problem, const Chart& chart)
{
    OpenMatrix matrix;
    // Maps chart row to matrix row; entries of closed rows stay 0 and are never read, as `covered`
    // holds open rows only.
    std::array<int, RowSet::kRows> index{};
    for (const int r : chart.open_rows) {
        index[static_cast<std::size_t>(r)] = static_cast<int>(matrix.rows.size());
        matrix.rows.push_back(r);
    }
    for (const int c : chart.open_columns) {
        const RowSet covered = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        if (covered.None())
            continue;
        matrix.ids.push_back(c);
        matrix.cost.push_back(problem.cost[static_cast<std::size_t>(c)]);
        for (const int r : covered)
            matrix.members.push_back(index[static_cast<std::size_t>(r)]);
        // `begin` starts out as {0}, so it has one entry more than `ids`, and column j ends where
        // column j + 1 begins.
        matrix.begin.push_back(static_cast<int>(matrix.members.size()));
    }
    return matrix;
}

}  // namespace termwerk::exact::detail
