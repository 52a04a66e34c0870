#pragma once
// The tail of the exact minimum: a covering chart that our own search has
// not settled within its share of the work goes to CBC's branch and cut
// (COIN-OR, Debian's coinor-libcbc-dev): internal to exact/.
//
// Why a general solver behind our own: our search is fast on the common
// charts and on the hard set, but each new family of near-symmetric
// functions found a chart on which its bounds stalled (a minute, then
// unproved). CBC's strong branching, its node selection and Gomory's cuts
// close those charts in a few hundred nodes. It gets the reduced chart, our
// best cover as its incumbent (so it only looks for cheaper ones) and the
// cuts we found at the root (on the hazard-free charts the odd-set cuts of
// the pairs lift the bound by ten and more terms, which CBC's own cuts do
// not reach).
//
// The answer must be the same on every machine and under any load: one
// thread, fixed seeds (CBC's and each heuristic's), a node limit and no time
// limit; no generator or heuristic that reads the clock or the C library's
// rand() (no preprocessing, feasibility pump, diving or zero-half cuts) is
// added.

#include <atomic>
#include <cstdint>
#include <vector>

namespace termwerk::exact::detail {

// An inequality every cover satisfies: sum of coefficient * x >= at_least.
struct ValidInequality {
    std::vector<int> columns;
    std::vector<double> coefficients;
    double at_least = 0;
};

// A covering program: every row needs a column, each column has a cost, and
// with `exactly` >= 0 a cover has exactly that many columns. `cuts` are
// inequalities the caller has already found (they hold for every cover), so
// that CBC starts from the bound the caller reached.
struct CoveringProgram {
    int columns = 0;
    std::vector<std::vector<int>> rows;  // per row, the columns covering it
    std::vector<std::int64_t> cost;      // per column, whole numbers
    int exactly = -1;
    std::vector<ValidInequality> cuts;
};

struct BranchAndCut {
    std::vector<int> cover;  // ascending; the incumbent where nothing cheaper was found
    bool proved = false;     // no cheaper cover exists
    std::int64_t nodes = 0;  // CBC's search nodes, at least 1 for the root
};

// The cheapest cover of `program`, starting from `incumbent` (a cover, or
// empty). At most `node_limit` nodes of CBC's tree: past them the best
// cover found is returned, not proved; so too once `stop` turns true (a
// caller that will not use the answer).
BranchAndCut SolveByBranchAndCut(const CoveringProgram& program, const std::vector<int>& incumbent,
                                 std::int64_t node_limit, const std::atomic<bool>* stop = nullptr);

}  // namespace termwerk::exact::detail
