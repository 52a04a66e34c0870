#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "exact/bit_set.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact {

// Iteration gives each member once, lowest first, across word borders and
// past empty words, and nothing for an empty set.
TEST(BitSet, IteratesItsMembersInOrder)
{
    struct Row {
        std::size_t size;
        std::vector<int> members;
    } const rows[] = {
        {0, {}},
        {1, {0}},
        {64, {}},
        {64, {0, 63}},
        {65, {64}},
        {200, {1, 2, 130, 199}},
        {300, {63, 64, 65, 191, 192, 299}},
    };
    for (const Row& row : rows) {
        BitSet set(row.size);
        for (const int i : row.members)
            set.Set(i);
        const std::vector<int> seen(set.begin(), set.end());
        EXPECT_EQ(seen, row.members) << row.size;
        EXPECT_EQ(set.Count(), static_cast<int>(row.members.size())) << row.size;
        EXPECT_EQ(set.None(), row.members.empty()) << row.size;
    }
}

TEST(BitSet, AllHoldsExactlyItsSize)
{
    for (const std::size_t size :
         {std::size_t{1}, std::size_t{63}, std::size_t{64}, std::size_t{65}, std::size_t{130}}) {
        const BitSet all(size, true);
        EXPECT_EQ(all.Count(), static_cast<int>(size)) << size;
        EXPECT_TRUE(all.Test(static_cast<int>(size) - 1)) << size;
        BitSet none(size);
        EXPECT_TRUE(none.SubsetOf(all)) << size;
        EXPECT_FALSE(all.SubsetOf(none)) << size;
        none.Set(0);
        none.Clear();
        EXPECT_TRUE(none.None()) << size;
    }
}

// The chart's reductions close columns while they walk the open ones: a
// member taken out of a later word is skipped, one of the word being walked
// is still visited.
TEST(BitSet, ResetDuringIteration)
{
    BitSet set(130, true);
    std::vector<int> seen;
    for (const int i : set) {
        seen.push_back(i);
        if (i == 0) {
            set.Reset(1);    // same word: still visited
            set.Reset(100);  // later word: skipped
        }
    }
    EXPECT_EQ(seen.size(), 129U);
    EXPECT_EQ(seen[1], 1);
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 100), 0);
}

TEST(RowSet, IteratesItsRowsInOrder)
{
    const std::vector<std::vector<int>> rows = {{}, {0}, {255}, {0, 63, 64, 127, 128, 255}, {5, 6, 7}};
    for (const std::vector<int>& members : rows) {
        RowSet set;
        for (const int r : members)
            set.Set(r);
        const std::vector<int> seen(set.begin(), set.end());
        EXPECT_EQ(seen, members);
    }
    const RowSet all = RowSet::All(8);
    EXPECT_EQ(std::distance(all.begin(), all.end()), 256);
}

}  // namespace termwerk::exact
