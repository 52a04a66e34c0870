#pragma once
// Symmetries of a function that a cover sees: swapping two variables, or
// swapping them and negating both, such that every 1-row goes to a 1-row and
// every free row to a free row. Such a map takes prime cubes to prime cubes
// and keeps each cube's literal count, so it takes every minimal cover to a
// minimal cover. A function with many symmetries has its minimal covers in
// large orbits, which counting uses (exact/exchange.hpp).

#include <cstddef>
#include <vector>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact::detail {

// One map per symmetric pair of variables, as a permutation of `primes`
// (the prime cubes of the rows `on` of n variables with the free rows, each
// once; the free rows are the rows the primes cover beyond `on`): entry p is
// the index of the image of primes[p]. None for a function without such
// pairs.
std::vector<std::vector<int>> PrimeSymmetries(int n, const RowSet& on, const std::vector<Cube>& primes);

// The group the permutations `generators` (of 0 .. size - 1) generate, each
// element once, the identity first; empty without generators. A generator
// that would take the group past `limit` elements is left out, so the
// answer is always a group (of the generators kept), if not always the
// whole one.
std::vector<std::vector<int>> GroupOf(const std::vector<std::vector<int>>& generators, std::size_t limit);

}  // namespace termwerk::exact::detail
