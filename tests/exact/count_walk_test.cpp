#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "exact/cover.hpp"
#include "exact/minimum.hpp"
#include "exact/symmetry.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

namespace {

// The count of `f`'s minimal DNFs with and without the walk from its
// minimum: the walk may only ever settle "more than the limit", and each
// cover it lists must be a distinct minimal cover.
void ExpectTheWalkAgrees(const TruthFunction& f)
{
    const ExactResult r = MinimiseExact(f, Form::Dnf, CoverOnly());
    ASSERT_TRUE(r.proved);
    const CoverProblem problem = ChartOfPrimes(r.primes, r.on, r.n);
    KnownCovers known{{}, PrimeSymmetries(r.n, r.on, r.primes)};
    for (const Cube& cube : r.cover)
        known.minimal.push_back(static_cast<int>(std::find(r.primes.begin(), r.primes.end(), cube) - r.primes.begin()));
    const std::int64_t target = r.terms * kTermCost + r.literals;
    for (const int limit : {1, 3}) {
        const CoverCount searched = CountMinimalCovers(problem, target, kDefaultWorkLimit, limit, false);
        const CoverCount walked = CountMinimalCovers(problem, target, kDefaultWorkLimit, limit, true, &known);
        const std::string what = ColumnText(f) + " limit " + std::to_string(limit);
        EXPECT_EQ(walked.count, searched.count) << what;
        EXPECT_EQ(walked.more, searched.more) << what;
        EXPECT_EQ(walked.complete, searched.complete) << what;
        EXPECT_EQ(std::set<std::vector<int>>(walked.covers.begin(), walked.covers.end()).size(), walked.covers.size())
            << what;
        for (const std::vector<int>& cover : walked.covers) {
            RowSet covered;
            std::int64_t cost = 0;
            for (const int c : cover) {
                covered |= problem.columns[static_cast<std::size_t>(c)];
                cost += problem.cost[static_cast<std::size_t>(c)];
            }
            EXPECT_EQ(cost, target) << what;
            EXPECT_TRUE(problem.rows.SubsetOf(covered)) << what;
        }
    }
}

}  // namespace

// Functions of four variables have every kind of symmetric pair, plain and
// with both variables negated, and many minimal covers a swap apart.
TEST(CountByWalk, AgreesWithTheSearchOnEveryFunctionOfFourVariables)
{
    for (std::uint32_t bits = 0; bits < (1U << 16); ++bits) {
        TruthFunction f;
        f.n = 4;
        for (int row = 0; row < 16; ++row)
            if ((bits >> row) & 1U)
                f.ones.Set(row);
        ExpectTheWalkAgrees(f);
        if (HasFatalFailure())
            return;
    }
}

// Free rows enter the symmetries too: a swap must keep them free.
TEST(CountByWalk, AgreesWithTheSearchWithEveryFreePatternOfThreeVariables)
{
    for (int code = 0; code < 6561; ++code) {
        TruthFunction f;
        f.n = 3;
        for (int row = 0, rest = code; row < 8; ++row, rest /= 3) {
            if (rest % 3 == 1)
                f.ones.Set(row);
            else if (rest % 3 == 2)
                f.free.Set(row);
        }
        ExpectTheWalkAgrees(f);
        if (HasFatalFailure())
            return;
    }
}

TEST(PrimeSymmetries, NameEveryPairOfASymmetricFunction)
{
    // Every swap of two of eight variables keeps a symmetric function;
    // parity is kept by negating both as well.
    const ExactResult majority = MinimiseExact(SymmetricFunction(0b111110000), Form::Dnf, CoverOnly());
    EXPECT_EQ(PrimeSymmetries(8, majority.on, majority.primes).size(), 28U);
    const ExactResult parity = MinimiseExact(SymmetricFunction(0b101010101), Form::Dnf, CoverOnly());
    EXPECT_EQ(PrimeSymmetries(8, parity.on, parity.primes).size(), 56U);
    const ExactResult none = MinimiseExact(Fn("0111100010110010"), Form::Dnf, CoverOnly());
    EXPECT_TRUE(PrimeSymmetries(4, none.on, none.primes).empty());
}

TEST(GroupOf, ClosesTheGeneratorsAndKeepsToTheLimit)
{
    const std::vector<int> swap{1, 0, 2, 3};
    const std::vector<int> turn{1, 2, 3, 0};
    const std::vector<int> identity{0, 1, 2, 3};
    struct Case {
        std::size_t limit;
        std::size_t size;
    };
    // S4 has 24 elements; under a limit of 10 the turn would take the group
    // past it, so only the swap's group of two is left.
    for (const Case& c : {Case{100, 24}, Case{24, 24}, Case{10, 2}}) {
        SCOPED_TRACE(c.limit);
        const std::vector<std::vector<int>> group = GroupOf({swap, turn}, c.limit);
        ASSERT_EQ(group.size(), c.size);
        EXPECT_EQ(group.front(), identity);
        const std::set<std::vector<int>> elements(group.begin(), group.end());
        EXPECT_EQ(elements.size(), group.size());
        for (const auto& a : group)
            for (const auto& b : group) {
                std::vector<int> product(4);
                for (std::size_t i = 0; i < 4; ++i)
                    product[i] = a[static_cast<std::size_t>(b[i])];
                EXPECT_EQ(elements.count(product), 1U);
            }
    }
    EXPECT_TRUE(GroupOf({}, 100).empty());
}

}  // namespace termwerk::exact
