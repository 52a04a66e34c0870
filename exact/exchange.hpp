#pragma once
// Minimal covers found from others by moves that keep a cover minimal:
//  - an exchange: a column of the cover swapped for another of the same
//    cost that covers every row only the first one covered;
//  - a symmetry of the chart: a permutation of its columns that maps covers
//    to covers of the same cost (exact/symmetry.hpp).
// Functions with many minimal covers have most of them a few moves apart,
// and a move costs a few bit operations, where the counting search must
// prove every subtree it enters; so a walk settles "more than the limit" at
// once where it reaches it.
//
// A walk that stops short proves nothing about the rest: the covers it did
// not reach may lie out of reach of these moves. Callers count by search
// then. The walk itself (exact/cover_walk.hpp) is the one the sparse charts
// count with; this names the exchanges on bit rows.

#include <vector>

#include "exact/chart.hpp"

namespace termwerk::exact::detail {

// Distinct covers of the same cost as the covers `from` (covers of
// `problem`, column indices), reached breadth first, the covers of `from`
// first; it stops as soon as it holds `limit` covers. Each is sorted
// ascending; the list is the same for the same input.
std::vector<std::vector<int>> CoversByMoves(const CoverProblem& problem, const std::vector<std::vector<int>>& from,
                                            const std::vector<std::vector<int>>& symmetries, int limit);

}  // namespace termwerk::exact::detail
