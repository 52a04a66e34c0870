#pragma once
// The tail of the multi-output minimum: a cyclic core the own search did not
// settle within its share of the work, as an integer program for CBC's
// branch and cut (COIN-OR, Debian's coinor-libcbc-dev), through its C
// interface: internal to exact/multi_output.cpp.
//
// The answer must be the same on every machine and under any load: one
// thread, fixed seeds, a node limit and no time limit.

#include <cstdint>
#include <vector>

namespace termwerk::exact::detail {

struct CbcCover {
    std::vector<int> cover;  // ascending; empty when CBC found none
    bool proved = false;     // no cheaper cover exists
    std::int64_t nodes = 0;  // CBC's search nodes
};

// The cheapest set of columns covering rows 0 .. rows - 1 (column_rows: per
// column the rows it covers; cost: whole numbers), starting from
// `incumbent` (a cover), within `node_limit` nodes of CBC's tree.
CbcCover SolveCoverWithCbc(const std::vector<std::vector<int>>& column_rows, const std::vector<std::int64_t>& cost,
                           int rows, const std::vector<int>& incumbent, std::int64_t node_limit);

}  // namespace termwerk::exact::detail
