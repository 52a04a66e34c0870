// The benchmark's seeded families (bench/families.hpp): a seed names the
// same function on every machine and in every later version (the hunt's data
// and the exact minimiser's tests refer to functions by family and seed), and
// each family makes what its name promises.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <set>
#include <string>

#include "bench/families.hpp"

namespace {

// Rows on which f and the symmetric function closest to it differ, free rows
// not counted.
int DistanceToSymmetric(const termwerk::exact::TruthFunction& f)
{
    int best = 256;
    for (int weights = 0; weights < 512; ++weights) {
        int differ = 0;
        for (int v = 0; v < 256; ++v)
            if (!f.free.Test(v) && f.ones.Test(v) != (((weights >> std::popcount(static_cast<unsigned>(v))) & 1) != 0))
                ++differ;
        best = std::min(best, differ);
    }
    return best;
}

// Seed 1 of each family as it was first drawn. A change here changes every
// function the hunt kept and every test that names a seed: such a change must
// be deliberate (and the hunt's data written anew), never a side effect of
// another standard library or a reordered draw.
TEST(Families, SeedOneIsTheSameFunctionEverywhere)
{
    struct Row {
        const char* family;
        const char* column;
    };
    const Row rows[] = {
        {"nearsym-free",
         "-00101110-111111-1001111-1--111001111111111111101-111110-11010000111-1111-1-111011111110111-1000111-"
         "1-1-1110100011101000100000000-111111111111-0111111101-1010001111111-111010001110--0010-010001-111110"
         "11-0100-111010001000-000111-1000-00000101000000000000001"},
        {"threshold-flip",
         "01111111111111110011011101-1111111111111111111110-111111111111111111-111111-111111111111111-1111111-"
         "111-111111111111111111111111111111111111111101111111111111111111111011111111111110111111111111111111"
         "1101111-1111111111111111111-1111-11111111111111111111111"},
        {"xor-mix",
         "-10011001100110011001100110-11001100110011001100110011001100110010011100100111001001110010011100100-"
         "1-001001110010011100100111001100110011001100110011001-001100110011001100110011001100110011001-011100"
         "10011100100111001001-10010011100100111001001110010011100"},
        {"dense-very",
         "1111111111111111111111011111101011111111111111111110111111111111111111110101111011111111111111111111"
         "0111111101111111111111011111111111111111111111111101011111111111011111111111111110111111111111111111"
         "11111111011111111011111111101111111111111111111111111111"},
        {"dense-free",
         "1-1011--11111111-1--1--1-1011-11-1010-1--11-111--1111111--110111---11-1-11111-1----110-1110-1---0--1"
         "-1-011-0-1--1-11110--0011-000-10-1-1-111--11-111-1--1---111111111--1111--0-10----1--11-0111-11-01--1"
         "-11-11----1--1-10-1111-111-11111------010--11-11-01--111"},
        {"hazard-sym",
         "1001011101111111011111111111111001111111111111101111111001101000011111111111111011111110111010001111"
         "1110111010001110100010000000011111111111110011111110110010001111111011101000111010001000000011111110"
         "11101000111010001000000011101000100000001000000000000001"},
    };
    for (const Row& row : rows) {
        const families::Family* family = families::Find(row.family);
        ASSERT_NE(family, nullptr) << row.family;
        EXPECT_EQ(termwerk::exact::ColumnText(families::Make(*family, 1)), row.column) << row.family;
    }
}

// What each family promises, over its first 300 seeds: how many rows are
// free, how many of the others are 1, how far from a symmetric function.
TEST(Families, EachFamilyKeepsItsShape)
{
    struct Row {
        const char* family;
        int min_free, max_free;
        int min_ones, max_ones;      // among all 256 rows
        int max_symmetric_distance;  // 256: not near-symmetric
    };
    const Row rows[] = {
        {"nearsym-free", 10, 30, 0, 256, 5}, {"threshold-flip", 0, 15, 0, 256, 256}, {"xor-mix", 0, 20, 0, 256, 256},
        {"dense-very", 0, 0, 200, 256, 256}, {"dense-free", 50, 160, 40, 200, 256},  {"hazard-sym", 0, 0, 0, 256, 3},
    };
    for (const Row& row : rows) {
        const families::Family* family = families::Find(row.family);
        ASSERT_NE(family, nullptr) << row.family;
        std::set<std::string> distinct;
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            const termwerk::exact::TruthFunction f = families::Make(*family, seed);
            SCOPED_TRACE(std::string(row.family) + " seed " + std::to_string(seed));
            EXPECT_EQ(f.n, 8);
            EXPECT_TRUE((f.ones & f.free).None());
            EXPECT_GE(f.free.Count(), row.min_free);
            EXPECT_LE(f.free.Count(), row.max_free);
            EXPECT_GE(f.ones.Count(), row.min_ones);
            EXPECT_LE(f.ones.Count(), row.max_ones);
            if (row.max_symmetric_distance < 256) {
                const int distance = DistanceToSymmetric(f);
                EXPECT_LE(distance, row.max_symmetric_distance);
            }
            distinct.insert(termwerk::exact::ColumnText(f));
        }
        // A seed that did not reach the engine would make one function 300 times.
        EXPECT_GE(distinct.size(), 290U) << row.family;
    }
}

// The very dense family spans its whole band of densities, not one point.
TEST(Families, VeryDenseSpansItsBand)
{
    const families::Family* family = families::Find("dense-very");
    ASSERT_NE(family, nullptr);
    int least = 256;
    int most = 0;
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        const int ones = families::Make(*family, seed).ones.Count();
        least = std::min(least, ones);
        most = std::max(most, ones);
    }
    // 0.92 and 0.97 of 256 rows are about 236 and 248.
    EXPECT_LT(least, 236);
    EXPECT_GT(most, 248);
}

TEST(Families, UnknownNameIsNotAFamily)
{
    EXPECT_EQ(families::Find("dense"), nullptr);
    EXPECT_EQ(families::Find(""), nullptr);
}

}  // namespace
