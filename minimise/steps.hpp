#pragma once
// The two steps that do the table's minimiser's work. Tests and benchmarks
// put the step-by-step algorithms in their place to compare whole runs.

#include <vector>

#include "engine/merge_pass.hpp"
#include "engine/reduce.hpp"

namespace termwerk::minimise {

// Reduces the first count terms of a table (ReduceTerms); one flag per term,
// true for each term kept.
using ReduceStep = std::vector<bool> (*)(const engine::TermTable& terms, int count, int n, bool clause);

struct MinimiseSteps {
    int (*mergeUntilStable)(engine::TermTable& table, int count,
                            engine::MergeTables& tables) = engine::MergeUntilStable;
    ReduceStep reduce = engine::ReduceTerms;
};

}  // namespace termwerk::minimise
