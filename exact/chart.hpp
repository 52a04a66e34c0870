#pragma once
// The prime chart as a covering problem: one 256-bit row set per column
// (prime cube) and its cost, and a node of a search over it (what is still
// open, what is chosen). The reductions and the search live in
// exact/cover.hpp; the relaxations (exact/lagrange.hpp, exact/lp.hpp) and the
// exchanges (exact/exchange.hpp) read the chart through this header only.

#include <cstdint>
#include <vector>

#include "exact/bit_set.hpp"
#include "exact/cube.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact::detail {

// A cost that orders covers by terms, then literals: each column costs
// kTermCost plus its literals, and a cover of at most 256 terms has fewer
// than 2048 literals, so the literals never outweigh a term.
inline constexpr std::int64_t kTermCost = 4096;

struct CoverProblem {
    RowSet rows;                  // to cover
    std::vector<RowSet> columns;  // rows each column covers (inside `rows`)
    std::vector<int> cost;        // kTermCost + literals, per column
};

// The problem built from the prime cubes of an exact result: columns in the
// order of `primes`.
CoverProblem ChartOfPrimes(const std::vector<Cube>& primes, const RowSet& on, int n);

// One node of the search: what is still open, what is chosen.
struct Chart {
    RowSet open_rows;
    BitSet open_columns;      // one per column
    std::vector<int> chosen;  // column indices, in the order chosen
    std::int64_t cost = 0;

    bool IsOpen(int column) const { return open_columns.Test(column); }
    void Close(int column) { open_columns.Reset(column); }
};

// Every row open, every column open, nothing chosen.
Chart RootChart(const CoverProblem& problem);

// The open part of a chart as a sparse matrix, as the relaxations read it:
// the open rows renumbered 0 .. rows.size() - 1, and each open column that
// still covers one of them as the list of those rows
// (members[begin[j] .. begin[j + 1]]) with its cost.
struct OpenMatrix {
    std::vector<int> rows;  // matrix row -> chart row
    std::vector<int> ids;   // matrix column -> chart column
    std::vector<int> begin{0};
    std::vector<int> members;
    std::vector<double> cost;
};
OpenMatrix OpenMatrixOf(const CoverProblem& problem, const Chart& chart);

}  // namespace termwerk::exact::detail
