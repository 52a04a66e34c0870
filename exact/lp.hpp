#pragma once
// The linear-programming relaxation of the covering problem
// (exact/cover.hpp), solved exactly with CLP: internal to exact/.
//
// Why a solver after all: on near-symmetric charts the subgradient bound
// creeps towards the relaxation's value without reaching it within any
// sensible number of rounds, while the relaxation itself is already the
// optimum (often with a whole-numbered solution). Solved once at the root,
// it gives the exact bound, the best start for the Lagrangian prices at the
// nodes, and by diving (fix the largest fractional column, solve again) a
// cover at or near the bound, so the search mostly only has to confirm it.
// CLP's dual simplex runs in this thread, with no clock and no randomness:
// the same chart gives the same answer.

#include <cstdint>
#include <vector>

#include "exact/cover.hpp"
#include "exact/lagrange.hpp"

struct LpRoot {
    bool solved = false;        // false when CLP gave no optimal solution
    double value = 0;           // the relaxation's minimum, for the open part
    RowPrices prices{};         // its row duals (negative for rows not open)
    std::vector<int> cover;     // the columns of the dive's cover, or empty
    std::int64_t cover_cost = 0;
    int solves = 0;             // linear programs solved (the work done)
};

// The relaxation of the open part of `chart`: every open row covered at
// least once, 0 <= x <= 1, and with `columns` >= 0 exactly that many
// columns. Then dives for a cover, solving at most `dive_limit` more
// programs.
LpRoot SolveLpRoot(const CoverProblem& problem, const Chart& chart, int columns, int dive_limit);
