#pragma once
// A Lagrangian lower bound for the covering search (exact/cover.hpp):
// internal to exact/.
//
// Why: on dense charts the bound from pairwise disjoint rows falls two or
// three terms short of the minimum, and the search then has to visit every
// cover that the bound cannot tell from a minimal one. Relaxing "every row
// covered" with a price u_r per row leaves a problem solved by sorting:
//   L(u) = sum of u_r + the cheapest choice of columns at reduced cost
//          c_j - (sum of u_r over the rows of j),
// which is at most the cost of any cover for every u >= 0. A few rounds of
// subgradient steps on u bring L close to the linear-programming bound of
// the chart, without a solver; the prices of the parent node are a good
// start for its children, so a node needs only a few rounds. The reduced
// costs then close columns (a cover with column j costs at least L plus its
// reduced cost) and force columns (a cover without j costs at least L minus
// it).

#include <array>
#include <cstdint>
#include <vector>

#include "exact/chart.hpp"

namespace termwerk::exact::detail {

// Prices per row; negative means "not priced yet".
using RowPrices = std::array<double, RowSet::kRows>;

struct LagrangeResult {
    std::int64_t bound = 0;  // a lower bound on the cost still to pay
    std::vector<int> close;  // open columns no cover below `limit` holds
    std::vector<int> force;  // open columns every cover below `limit` holds
};

// The bound for the open part of `chart`. `columns` >= 0 fixes the number of
// further columns (the relaxation then takes exactly that many). `limit` is
// the cost a cover must stay under to matter (the best cover so far, minus
// chart.cost). `prices` is read as the start and left at the best prices.
LagrangeResult LagrangeBound(const CoverProblem& problem, const Chart& chart, int columns, std::int64_t limit,
                             RowPrices& prices, int rounds);

}  // namespace termwerk::exact::detail
