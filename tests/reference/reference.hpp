#pragma once
// The merge pass and the reduction written step by step, exactly as the
// algorithms read: all pairs for the merge, whole-expression evaluation of
// every candidate for the reduction. Slow, obviously right; the fast engine
// must agree with them byte for byte.

#include "engine/merge_pass.hpp"

MergeResult ReferenceMergePass(TermTable& table, int count);
int ReferenceMergeUntilStable(TermTable& table, int count);

// One call: drops the first operand of ExprBuffer whose removal keeps the
// truth vector. On false, ExprBuffer holds the last candidate tried.
bool ReferenceDropRedundantTerm(int n, char separator);

// Calls ReferenceDropRedundantTerm until it fails; returns the number of
// drops. ExprBuffer holds the result (restored after the failing call).
int ReferenceReduce(int n, char separator);
