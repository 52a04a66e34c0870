#pragma once
// The linear-programming relaxation of the covering problem
// (exact/cover.hpp), solved exactly with CLP: internal to exact/.
//
// Why a solver after all: on near-symmetric charts the subgradient bound
// creeps towards the relaxation's value without reaching it within any
// sensible number of rounds, while the relaxation itself is already the
// optimum (often with a whole-numbered solution). Solved at the root, it
// gives the exact bound, the best start for the prices, and by diving (take
// the largest fractional column, solve again) a cover at or near the bound.
// At the nodes of the search, the same program with the node's columns
// fixed is solved again from the parent's basis, which takes a few pivots.
// CLP's simplex runs in this thread, with no clock and no randomness: the
// same chart gives the same answer.

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "exact/chart.hpp"
#include "exact/lagrange.hpp"

class ClpSimplex;

namespace termwerk::exact::detail {

class CoverLp {
public:
    // The relaxation of the open part of `chart`: every open row covered at
    // least once, 0 <= x <= 1, and with `columns` >= 0 exactly that many
    // columns beyond those chosen in `chart`.
    CoverLp(const CoverProblem& problem, const Chart& chart, int columns);
    ~CoverLp();
    CoverLp(const CoverLp&) = delete;
    CoverLp& operator=(const CoverLp&) = delete;

    bool Solved() const { return solved_; }
    // The minimum of the last program solved, counted from the root chart's cost.
    double Value() const { return value_; }
    // Row duals of the last program (negative for rows not in it).
    RowPrices Prices() const;
    int Solves() const { return solves_; }

    // Dives from the root's solution, solving at most `limit` more programs;
    // the columns of a cover, or none.
    std::vector<int> Dive(int limit);

    // The relaxation of a node below the root chart: its chosen columns at 1,
    // its closed ones at 0. False when it has no solution (no cover) or the
    // solver gave up (then `failed` is set).
    bool SolveNode(const Chart& node, bool& failed);
    // After SolveNode: open columns no cover of cost below `limit` (counted
    // from the root chart) holds, and those every such cover holds.
    void Fixing(const Chart& node, std::int64_t limit, std::vector<int>& close, std::vector<int>& force) const;

private:
    const CoverProblem& problem_;
    // COIN-OR's libraries, held while the program lives (its pivots may
    // draw from their shared generator, exact/coin_random.hpp).
    std::unique_lock<std::recursive_mutex> lock_;
    std::unique_ptr<ClpSimplex> model_;
    std::vector<int> ids_;   // LP column -> chart column
    std::vector<int> rows_;  // LP row -> chart row
    bool solved_ = false;
    double value_ = 0;
    int solves_ = 0;
};

// The least whole cost at or above a relaxation's value.
std::int64_t LpCeil(double value);

}  // namespace termwerk::exact::detail
