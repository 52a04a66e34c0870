#pragma once
// Prime implicants of a set of rows.

#include <vector>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact::detail {

// Every prime cube of `on` among n variables: each cube whose rows all lie in
// `on` and which no cube with one literal less still fits in. `on` is the set
// to be covered together with the free rows. Returned in CoverOrder
// (exact/text.hpp). An empty `on` has no prime cube; on = all rows gives the
// one empty cube.
std::vector<Cube> PrimeCubes(int n, const RowSet& on);

}  // namespace termwerk::exact::detail
