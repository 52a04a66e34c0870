#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "exact/cover.hpp"
#include "exact/cover_walk.hpp"
#include "exact/minimum.hpp"
#include "exact/symmetry.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

using detail::ChartOfPrimes;
using detail::CountMinimalCovers;
using detail::CoverCount;
using detail::CoverProblem;
using detail::CoverWalk;
using detail::GroupOf;
using detail::KnownCovers;
using detail::kTermCost;
using detail::PrimeSymmetries;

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
        // Without a list, a product of independent exchanges may settle
        // "more than the limit" before any walk: only where it is true.
        const CoverCount bounded = CountMinimalCovers(problem, target, kDefaultWorkLimit, limit, false, &known);
        EXPECT_EQ(bounded.count, searched.count) << what << " without a list";
        EXPECT_EQ(bounded.more, searched.more) << what << " without a list";
        EXPECT_EQ(bounded.complete, searched.complete) << what << " without a list";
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

// Each map sends every prime to the prime its pair of variables makes of
// it: swapped, and with both negated where the map negates.
TEST(PrimeSymmetries, SendEachPrimeToItsImage)
{
    struct Case {
        const char* name;
        std::uint32_t weights;
        bool negating;  // each pair's map is followed by its negating one
    };
    for (const Case& c : {Case{"majority", 0b111110000, false}, Case{"parity", 0b101010101, true},
                          Case{"two or three of eight", 0b000001100, false}}) {
        SCOPED_TRACE(c.name);
        const ExactResult r = MinimiseExact(SymmetricFunction(c.weights), Form::Dnf, CoverOnly());
        const std::vector<std::vector<int>> maps = PrimeSymmetries(8, r.on, r.primes);
        ASSERT_EQ(maps.size(), c.negating ? 56U : 28U);
        std::size_t k = 0;
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                for (const bool negate : {false, true}) {
                    if (negate && !c.negating)
                        continue;
                    const std::vector<int>& map = maps[k++];
                    ASSERT_EQ(map.size(), r.primes.size());
                    for (std::size_t p = 0; p < r.primes.size(); ++p) {
                        const Cube& cube = r.primes[p];
                        const auto swap = [&](int bits) {
                            const int x = ((bits >> a) ^ (bits >> b)) & 1;
                            return bits ^ ((x << a) | (x << b));
                        };
                        const int care = swap(cube.care);
                        const int value = swap(cube.value) ^ (negate ? care & ((1 << a) | (1 << b)) : 0);
                        const Cube image{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
                        ASSERT_GE(map[p], 0);
                        EXPECT_EQ(r.primes[static_cast<std::size_t>(map[p])], image)
                            << "pair " << a << b << (negate ? " negated" : "") << ", prime " << p;
                    }
                }
    }
}

// Symmetric functions of eight variables, whose counts run to thousands,
// counted from their minimum with and without a list and by search alone.
TEST(CountByWalk, AgreesWithTheSearchOnSymmetricFunctions)
{
    for (const std::uint32_t weights : {0b001111000U, 0b100111011U, 0b001111100U, 0b000011100U, 0b110110010U}) {
        SCOPED_TRACE(weights);
        const ExactResult r = MinimiseExact(SymmetricFunction(weights), Form::Dnf, CoverOnly());
        ASSERT_TRUE(r.proved);
        const CoverProblem problem = ChartOfPrimes(r.primes, r.on, r.n);
        KnownCovers known{{}, PrimeSymmetries(r.n, r.on, r.primes)};
        for (const Cube& cube : r.cover)
            known.minimal.push_back(
                static_cast<int>(std::find(r.primes.begin(), r.primes.end(), cube) - r.primes.begin()));
        const std::int64_t target = r.terms * kTermCost + r.literals;
        for (const int limit : {10, 1000}) {
            SCOPED_TRACE(limit);
            const CoverCount searched = CountMinimalCovers(problem, target, kDefaultWorkLimit, limit, false);
            for (const bool list : {false, true}) {
                const CoverCount known_first =
                    CountMinimalCovers(problem, target, kDefaultWorkLimit, limit, list, &known);
                EXPECT_EQ(known_first.count, searched.count) << "list " << list;
                EXPECT_EQ(known_first.more, searched.more) << "list " << list;
                EXPECT_EQ(known_first.complete, searched.complete) << "list " << list;
            }
        }
    }
}

// The walk's covers are sets: an image under a symmetry comes unsorted and
// over columns far apart, and must be stored sorted and met again as the
// same cover; a list with a column twice is no set and is sorted as it is.
TEST(CoverWalk, KeepsPermutedCoversSortedAndDistinct)
{
    constexpr int kColumns = 200;
    std::vector<int> reverse(kColumns);
    for (int c = 0; c < kColumns; ++c)
        reverse[static_cast<std::size_t>(c)] = kColumns - 1 - c;
    const std::vector<std::vector<int>> symmetries{reverse};
    struct Case {
        const char* name;
        std::vector<std::vector<int>> starts;
        std::vector<std::vector<int>> walked;
    };
    const Case cases[] = {
        {"one cover and its image", {{5, 70, 150}}, {{5, 70, 150}, {49, 129, 194}}},
        {"given unsorted", {{150, 5, 70}}, {{5, 70, 150}, {49, 129, 194}}},
        {"an image given first", {{49, 129, 194}, {5, 70, 150}}, {{49, 129, 194}, {5, 70, 150}}},
        {"images met again, then a new one",
         {{5, 70, 150}, {49, 129, 194}, {9, 69, 189}},
         {{5, 70, 150}, {49, 129, 194}, {9, 69, 189}, {10, 130, 190}}},
        {"a column twice, then a set",
         {{7, 90, 7}, {1, 2, 3}},
         {{7, 7, 90}, {1, 2, 3}, {109, 192, 192}, {196, 197, 198}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoverWalk walk(kColumns, symmetries, 3, 100);
        for (const std::vector<int>& start : c.starts)
            walk.Start(start);
        EXPECT_EQ(walk.Run([](const std::vector<int>&, auto&&) {}), c.walked);
    }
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
