#pragma once
// Several outputs over the same inputs minimised together ("Bündelminimierung"):
// the cover with the fewest distinct product terms, then the fewest literals
// over those distinct terms, proved, where a term that several outputs use is
// paid for once. The KNF likewise with shared sum terms (cubes of 0-rows).
//
// Method (the classic multiple-output covering layout):
//   1. Multi-output prime cubes: each cube tagged with the outputs it is an
//      implicant of (its rows lie in that output's on-set and free rows); a
//      cube is prime when no cube with one literal less keeps every output of
//      its tag. A minimal cover needs no other cube: a cube of a cover that
//      is not prime gives way to a prime above it with every output it
//      serves and fewer literals.
//   2. The covering problem: a row per (output, on-row) pair, a column per
//      prime covering every pair of the outputs in its tag; a column costs
//      one term, then its literals, once however many outputs use it.
//   3. Reductions (essential columns, row dominance, column dominance), a
//      lower bound from rows no two of which share a column, a branch and
//      bound counted in nodes; where its share of the work limit does not
//      settle the cyclic rest, the linear relaxation with cuts, reduced-cost
//      fixing and its own search on a narrow rest (exact/sparse_cover.hpp),
//      CBC's branch and cut on the integer program on a wide one, each with
//      one thread, fixed seeds and counted work, no clock.
//   4. Each output's expression: the cover's terms whose tag holds it and
//      which cover one of its on-rows, less those its other terms make
//      redundant (the dearest first). No term is left without an output: one
//      redundant for every output would not be in a minimal cover.
// The same input gives the same cover, proof and count on every machine.

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk::exact {

inline constexpr int kMaxSharedOutputs = 64;

struct MultiOutputParams {
    // Search nodes (each node of the own branch and bound, each linear
    // program of the relaxation, each node of CBC's) before the search gives
    // up and returns the best cover found, marked as not proved.
    std::int64_t work_limit = kDefaultWorkLimit;
    // Of that, the nodes the own search may use before the relaxation or
    // CBC takes the rest: few, as a node on a wide core costs up to a
    // millisecond, and where the bound from independent rows has not closed
    // the search by then, the relaxation with cuts mostly closes it at its
    // root (the 64 one-literal clauses of a 6-to-64 decoder's KNF: 3 914 own
    // nodes, or one linear program).
    // On a core of more than 500 rows proportionally fewer, at least one.
    std::int64_t search_nodes = 200;
    // The widest core (in columns) the relaxation takes; a wider one goes
    // to CBC. On the narrow cores (up to 750 columns measured) the
    // relaxation closes most at its root, in a fifth to a tenth of CBC's
    // time (a 4x4 multiplier's KNF: 0.11 s against 1.2 s); on wide ones its
    // cuts and walks cost more than CBC's root (the KNF of the weights of
    // eight inputs, 6 558 columns: 4.2 s against 0.32 s).
    int relaxation_columns = 1000;
    // Of the rest, the nodes CBC's tree may use: the work limit alone would
    // let a dense random core run for hours; with this an unproved one ends
    // within about a minute.
    std::int64_t cbc_nodes = 1'000;
    // Nodes for counting the minimal solutions, separately. The count has
    // only the independent rows for its bound, so it is kept short: a count
    // it does not finish is said to be not determined.
    // On a core of r > 500 rows fewer, by (500 / r)^2.
    std::int64_t count_work_limit = 20'000;
    int solution_limit = 1000;
    bool count_solutions = true;
    // Set by a caller that no longer wants the answer: the cover found so
    // far is returned unproved.
    const std::atomic<bool>* stop = nullptr;
};

struct MultiOutputStats {
    int primes = 0;                    // multi-output prime cubes
    int rows = 0;                      // (output, on-row) pairs to cover
    int essential = 0;                 // columns every cover holds
    int core_rows = 0;                 // rows left after the reductions
    int core_columns = 0;              // columns left after the reductions
    std::int64_t nodes = 0;            // nodes of the own branch and bound
    std::int64_t bound_cuts = 0;       // of those, closed by the lower bound
    std::int64_t linear_programs = 0;  // relaxations solved on the core (exact/sparse_cover.hpp)
    std::int64_t cbc_nodes = 0;        // nodes CBC reported
    std::int64_t count_nodes = 0;      // nodes of the count
    bool cbc_used = false;

    // One line, for a benchmark's or a log's use.
    std::string report() const;
};

// A term of the shared cover and the outputs (bit k for output k) whose
// expression uses it.
struct SharedTerm {
    Cube cube;
    std::uint64_t outputs = 0;

    bool Shared() const { return (outputs & (outputs - 1)) != 0; }
    bool operator==(const SharedTerm&) const = default;
};

struct MultiOutputResult {
    int n = 1;
    Form form = Form::Dnf;
    int outputs = 0;
    std::vector<SharedTerm> terms;               // the distinct terms, in CoverOrder
    std::vector<std::vector<Cube>> expressions;  // per output, its terms in CoverOrder
    int literals = 0;                            // over the distinct terms
    bool proved = true;                          // false when the work limit ended the proof
    std::optional<SolutionCount> solutions;      // sets of distinct terms of the least cost
    MultiOutputStats stats;

    int Terms() const { return static_cast<int>(terms.size()); }
};

// Throws std::invalid_argument unless there are 1 .. 64 outputs, all with the
// same n in 1 .. 8. Each output's free rows are its own.
MultiOutputResult MinimiseMultiOutput(const std::vector<TruthFunction>& outputs, Form form,
                                      const MultiOutputParams& params = {});

// The size of a two-level circuit: distinct terms, literals over them, and
// gate inputs (each term of two or more literals is a gate with an input per
// literal, each output of two or more terms a gate with an input per term).
struct CircuitSize {
    int terms = 0;
    int literals = 0;
    int gate_inputs = 0;

    bool operator==(const CircuitSize&) const = default;
};

// The shared cover's size.
CircuitSize SharedSize(const MultiOutputResult& result);
// The size when each output is minimised alone (MinimiseExact), nothing
// shared: the figure a page sets beside the shared one.
CircuitSize SeparateSize(const std::vector<TruthFunction>& outputs, Form form);

namespace detail {

// Every multi-output prime cube with its tag (bit k: an implicant of output
// k, counting its free rows), in CoverOrder; only cubes that cover a row of
// the on-set of an output in their tag.
struct TaggedPrime {
    Cube cube;
    std::uint64_t tag = 0;
};
std::vector<TaggedPrime> MultiOutputPrimes(const std::vector<TruthFunction>& outputs, Form form);

}  // namespace detail

}  // namespace termwerk::exact
