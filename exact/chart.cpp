#include "exact/chart.hpp"

#include <array>

using detail::ForEachOpenColumn;
using detail::ForEachRow;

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

OpenMatrix OpenMatrixOf(const CoverProblem& problem, const Chart& chart)
{
    OpenMatrix matrix;
    std::array<int, RowSet::kRows> index{};
    ForEachRow(chart.open_rows, [&](int r) {
        index[static_cast<std::size_t>(r)] = static_cast<int>(matrix.rows.size());
        matrix.rows.push_back(r);
    });
    ForEachOpenColumn(chart, [&](int c) {
        const RowSet covered = problem.columns[static_cast<std::size_t>(c)] & chart.open_rows;
        if (covered.None())
            return;
        matrix.ids.push_back(c);
        matrix.cost.push_back(problem.cost[static_cast<std::size_t>(c)]);
        ForEachRow(covered, [&](int r) { matrix.members.push_back(index[static_cast<std::size_t>(r)]); });
        matrix.begin.push_back(static_cast<int>(matrix.members.size()));
    });
    return matrix;
}
