// A merge pass that fails part-way, as when memory runs out. Its own program:
// it replaces the global operator new, and it needs the pass's reusable
// tables fresh, so that a first big pass allocates inside the pass.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "engine/merge_pass.hpp"
#include "engine/row_terms.hpp"
#include "reference/reference.hpp"

namespace {

// 0: allocate normally; k > 0: the k-th allocation from now throws.
long failAfter = 0;

}  // namespace

void* operator new(std::size_t size)
{
    if (failAfter > 0 && --failAfter == 0) {
        throw std::bad_alloc();
    }
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// The replaced new takes its memory from malloc, so free is the matching
// release; GCC cannot see that the two replacements belong together.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace termwerk::engine {

namespace {

TermTable Minterms(int n, int from, int to)
{
    TermTable terms;
    for (int v = from; v < to; ++v) {
        terms.push_back(RowTerm(n, v));
    }
    return terms;
}

}  // namespace

// Each attempt fails at a later allocation of the pass over all 256 rows of
// eight variables; after every failure a pass over a part of the same rows
// must give what the step-by-step pass gives (stale tables make it go wrong
// or loop for ever, which the time limit in CMakeLists.txt turns into a
// failure).
TEST(MergePass, AFailedPassLeavesNothingForTheNext)
{
    const TermTable all = Minterms(8, 0, 256);
    const TermTable part = Minterms(8, 0, 16);
    TermTable expected = part;
    const MergeResult expectedResult = ReferenceMergePass(expected, static_cast<int>(expected.size()));

    // One run's tables, kept across the failed passes as a run keeps them.
    MergeTables tables;
    int failures = 0;
    for (long k = 1; k < 1000; ++k) {
        TermTable table = all;
        failAfter = k;
        try {
            MergePass(table, static_cast<int>(table.size()), tables);
            failAfter = 0;
            break;
        } catch (const std::bad_alloc&) {
            failAfter = 0;
            ++failures;
        }
        EXPECT_EQ(table, all) << "a failed pass leaves its table as it was";
        TermTable check = part;
        const MergeResult result = MergePass(check, static_cast<int>(check.size()), tables);
        ASSERT_EQ(check, expected) << "after failing at allocation " << k;
        ASSERT_EQ(result.count, expectedResult.count);
        ASSERT_EQ(result.changed, expectedResult.changed);
    }
    EXPECT_GT(failures, 5) << "the pass should allocate several times on its first big table";

    TermTable table = all;
    TermTable reference = all;
    EXPECT_EQ(MergeUntilStable(table, 256, tables), ReferenceMergeUntilStable(reference, 256, tables));
    EXPECT_EQ(table, reference);
}

}  // namespace termwerk::engine
