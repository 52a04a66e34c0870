#pragma once
// One-line builders for the exact minimiser's tests.

#include <bit>
#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk {

// The minimum alone: no solutions counted, no steps recorded.
inline exact::ExactParams CoverOnly()
{
    exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    return params;
}

// A function from its output column ('0', '1', '-'); an invalid column is a
// test bug, so it fails loudly.
inline exact::TruthFunction Fn(const std::string& column)
{
    const auto f = exact::FunctionFromColumn(column);
    if (!f)
        throw std::invalid_argument("bad column in test: " + column);
    return *f;
}

// A seeded random function: each row 1 with probability 1/2, free with
// probability `freeShare`.
inline exact::TruthFunction RandomFunction(int n, std::uint32_t seed, double freeShare = 0.0)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    exact::TruthFunction f;
    f.n = n;
    for (int v = 0; v < (1 << n); ++v) {
        if (unit(random) < freeShare)
            f.free.Set(v);
        else if (unit(random) < 0.5)
            f.ones.Set(v);
    }
    return f;
}

// The rows a cover of `form` is 1 on: the union of the products, or the rows
// no clause is 0 on.
inline exact::RowSet ValueOf(const std::vector<exact::Cube>& cover, int n, exact::Form form)
{
    exact::RowSet covered;
    for (const exact::Cube& cube : cover)
        covered |= cube.Rows(n);
    return form == exact::Form::Dnf ? covered : exact::RowSet::All(n) - covered;
}

// Whether a cover of `form` equals f on every row that is not free.
inline bool Equals(const std::vector<exact::Cube>& cover, const exact::TruthFunction& f, exact::Form form)
{
    return ((ValueOf(cover, f.n, form) ^ f.ones) - f.free).None();
}

}  // namespace termwerk
