#pragma once
// The merge pass and the reduction written step by step, exactly as the
// algorithms read: all pairs for the merge, whole-expression evaluation of
// every candidate for the reduction. Slow, obviously right; the fast engine
// must agree with them byte for byte.

#include <string>
#include <vector>

#include "engine/merge_pass.hpp"

namespace termwerk {

engine::MergeResult ReferenceMergePass(engine::TermTable& table, int count);
// Takes the run's merge tables so that it can stand in for MergeUntilStable;
// the step-by-step pass needs none.
int ReferenceMergeUntilStable(engine::TermTable& table, int count, engine::MergeTables& unused);

// One call: drops the first operand of ExprBuffer whose removal keeps the
// truth vector, and tells its place in `dropped` when given. On false,
// ExprBuffer holds the last candidate tried.
bool ReferenceDropRedundantTerm(int n, char separator, int* dropped = nullptr);

// Stands in for ReduceTerms: writes the terms' minimised line as the report
// does and reduces that text call by call, following which operand each call
// drops.
std::vector<bool> ReferenceReduceTerms(const engine::TermTable& terms, int count, int n, bool clause);

}  // namespace termwerk
