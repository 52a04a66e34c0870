#include <gtest/gtest.h>

#include <algorithm>

#include "exact/primes.hpp"
#include "exact/text.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

using detail::PrimeCubes;

namespace {

// Every cube of n variables (3^n of them) tested one by one: the definition
// the bit-parallel generation must agree with.
std::vector<Cube> PrimesByDefinition(int n, const RowSet& on)
{
    std::vector<Cube> primes;
    const int full = (1 << n) - 1;
    for (int care = 0; care <= full; ++care)
        for (int value = care;; value = (value - 1) & care) {
            const Cube cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
            bool prime = cube.Rows(n).SubsetOf(on);
            for (int bit = 0; prime && bit < n; ++bit)
                if ((care >> bit) & 1)
                    prime = !Cube{static_cast<std::uint8_t>(care & ~(1 << bit)),
                                  static_cast<std::uint8_t>(value & ~(1 << bit))}
                                 .Rows(n)
                                 .SubsetOf(on);
            if (prime)
                primes.push_back(cube);
            if (value == 0)
                break;
        }
    std::sort(primes.begin(), primes.end(), CoverOrder);
    return primes;
}

}  // namespace

TEST(PrimeCubes, AgreeWithTheDefinition)
{
    for (int n = 1; n <= 8; ++n)
        for (std::uint32_t seed = 1; seed <= 10; ++seed) {
            // Dense sets have the wide cubes that a sparse one lacks.
            TruthFunction f = RandomFunction(n, seed, 0.4);
            const RowSet on = f.ones | f.free;
            EXPECT_EQ(PrimeCubes(n, on), PrimesByDefinition(n, on)) << "n=" << n << " seed=" << seed;
        }
}

TEST(PrimeCubes, Extremes)
{
    EXPECT_TRUE(PrimeCubes(3, RowSet{}).empty());
    EXPECT_EQ(PrimeCubes(3, RowSet::All(3)), std::vector<Cube>{Cube{}});
    EXPECT_EQ(PrimeCubes(8, RowSet::All(8)), std::vector<Cube>{Cube{}});
    // Parity of eight variables: every 1-row is its own prime.
    EXPECT_EQ(PrimeCubes(8, SymmetricFunction(0b101010101).ones).size(), 128U);
    EXPECT_EQ(PrimeCubes(8, SymmetricFunction(0b010111010).ones).size(), 576U);
}

}  // namespace termwerk::exact
