/*
 * Walks between equal-cost covers of a chart held as bit rows. It indexes the columns by row, then
 * gives CoverWalk a callback that works out, for each visited cover, which columns can replace
 * which, while the walk itself applies the symmetries, drops repeats and keeps to the limit.
 */
#include "exact/exchange.hpp"

#include <cstddef>

#include "exact/cover_walk.hpp"

namespace termwerk::exact::detail {

std::vector<std::vector<int>> CoversByMoves(const CoverProblem& problem, const std::vector<std::vector<int>>& from,
                                            const std::vector<std::vector<int>>& symmetries, int limit)
{
    if (from.empty() || limit <= 0)
        return {};
    // The empty cover (a constant) is the only one of its cost.
    if (from.front().empty())
        return {{}};
    const std::size_t columns = problem.columns.size();
    std::vector<std::vector<int>> covering(RowSet::kRows);  // per row, the columns covering it
    for (std::size_t c = 0; c < columns; ++c) {
        const RowSet& rows = problem.columns[c];
        for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
            covering[static_cast<std::size_t>(r)].push_back(static_cast<int>(c));
    }
    const auto column = [&](int c) -> const RowSet& { return problem.columns[static_cast<std::size_t>(c)]; };
    const auto cost = [&](int c) { return problem.cost[static_cast<std::size_t>(c)]; };
    std::vector<char> in_cover(columns, 0);
    const auto exchanges = [&](const std::vector<int>& current, const auto& swap) {
        RowSet once;
        RowSet twice;
        for (const int c : current) {
            // Updated before once, or each column would count against itself. Columns {1, 2} and
            // {2, 3} give once {1, 2, 3} and twice {2}, so rows 1 and 3 each hang on a single
            // column.
            twice |= once & column(c);
            once |= column(c);
            in_cover[static_cast<std::size_t>(c)] = 1;
        }
        const RowSet only_once = (once - twice) & problem.rows;
        bool going = true;
        for (std::size_t out = 0; out < current.size() && going; ++out) {
            const int c = current[out];
            const RowSet needed = column(c) & only_once;
            // A column no row needs would make a cheaper cover: there is
            // none in a minimal one, and nothing to exchange it for.
            const int row = needed.Next();
            if (row == RowSet::kRows)
                continue;
            // A replacement must cover all needed rows, hence also the first, so this one row's
            // list holds every candidate.
            for (const int d : covering[static_cast<std::size_t>(row)]) {
                if (in_cover[static_cast<std::size_t>(d)] || cost(d) != cost(c) || !needed.SubsetOf(column(d)))
                    continue;
                if (!(going = swap(out, d)))
                    break;
            }
        }
        // Reached after an early stop too, because in_cover is reused for the next cover and must
        // be all zero by then.
        for (const int c : current)
            in_cover[static_cast<std::size_t>(c)] = 0;
    };
    // The length is not zero here, as the empty cover has already returned; CoverWalk divides by
    // it.
    CoverWalk walk(static_cast<int>(columns), symmetries, from.front().size(), limit);
    for (const std::vector<int>& cover : from)
        walk.Start(cover);
    return walk.Run(exchanges);
}

}  // namespace termwerk::exact::detail
