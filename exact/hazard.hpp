#pragma once
// Static hazards of a two-level form, and the smallest form that has none.
//
// A DNF has a static 1-hazard between two neighbouring 1-rows (rows that
// differ in one variable) when no single term holds both: as that variable
// changes, one term falls and another rises, and the output may glitch to 0
// for a moment. A KNF has a static 0-hazard between two neighbouring 0-rows
// that no single clause holds. The remedy is a consensus term holding the
// pair.
//
// Convention for free rows: they are not required to be glitch-free. A pair
// with a free row is never a hazard, and the hazard-free minimum holds only
// the pairs of cared rows (as the textbooks do that treat free rows at all:
// an input whose output is unspecified has no output to keep steady).

#include <cstdint>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk::exact {

struct Hazard {
    int row = 0;       // the pair's row with the variable 0
    int other = 0;     // the same row with the variable 1
    int variable = 0;  // 0 for A .. 7 for H

    bool operator==(const Hazard&) const = default;
};

// The static hazards of `cover` (cubes of the on-set of `form`: products of
// 1-rows for a DNF, the 0-rows of clauses for a KNF) for f: every pair of
// neighbouring rows of f.OnSet(form) that no cube of the cover holds both of,
// ordered by `row`, then by variable. The cover need not be minimal or even
// cover f; only the pairs count.
std::vector<Hazard> StaticHazards(const TruthFunction& f, Form form, const std::vector<Cube>& cover);

// "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C".
std::string HazardLine(const Hazard& hazard, int n);

// The work of one hazard-free minimum.
struct HazardFreeStats {
    int rows_left = 0;  // rows of the covering problem after its reductions
    int reduction_rounds = 0;
    std::int64_t search_nodes = 0;          // the bit-row search's (at most 256 rows)
    std::int64_t bound_cuts = 0;            // its nodes closed by the lower bound
    std::int64_t linear_programs = 0;       // relaxations solved
    std::int64_t branch_and_cut_nodes = 0;  // CBC's, where the tail went to it

    // The counted work the limits apply to (ExactParams::work_limit): every
    // node and linear program, one unit each.
    std::int64_t Work() const { return search_nodes + linear_programs + branch_and_cut_nodes; }
    // One line, for a benchmark's or a log's use.
    std::string report() const;
};

// The minimal hazard-free DNF (Dnf) or KNF (Knf) of f: the fewest terms, then
// the fewest literals, among covers of f.OnSet(form) by cubes inside the
// on-set and the free rows in which every pair of neighbouring on-rows lies
// in one term. Such covers always exist (the cube of a pair is one).
//
// Method: the covering problem whose rows are the on-rows and the
// neighbouring pairs, each held as the set of prime cubes that cover it,
// reduced (an on-row that lies in a pair, duplicates, rows whose columns
// include another row's, essential primes, until nothing changes). When at
// most 256 rows are left, they become the rows of the exact minimum's chart
// and the same search proves the minimum; where it has not within a small
// share of nodes, the linear relaxation with cuts (exact/sparse_cover.hpp)
// is tried first, and the search goes on only where that proves nothing.
// The relaxation's own search hands what it leaves open after its share of
// the work to CBC's branch and cut (exact/branch_and_cut.hpp).
// More rows than 256 go to the relaxation with cuts alone: proved where its
// bound, its search or CBC settles the cover (then counted by exchanges,
// exact/sparse_cover.hpp: complete only past the limit), otherwise the best
// cover found, not proved.
//
// The result is laid out like MinimiseExact's: `primes` all prime cubes,
// `cover` one minimal hazard-free cover, `solutions` the number of minimal
// hazard-free covers (when counted and proved), no steps. MinimalSolutions
// does not apply to it (it lists the plain minimum's covers).
// `result.stats` holds the bit-row search's nodes, and the linear programs
// and CBC's nodes in counters of their own; `stats`, where given, gets
// every kind of work counted on its own.
// Throws std::invalid_argument when f.n is not 1 .. 8.
ExactResult MinimiseHazardFree(const TruthFunction& f, Form form, const ExactParams& params = {},
                               HazardFreeStats* stats = nullptr);

// How many rows the hazard-free covering problem of f keeps after its
// reductions: above 256 MinimiseHazardFree has no search for it, only the
// relaxation with cuts.
int HazardFreeRowsLeft(const TruthFunction& f, Form form);

}  // namespace termwerk::exact
