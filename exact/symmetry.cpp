#include "exact/symmetry.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

// Swaps row-value bits a and b of `bits`.
int SwapBits(int bits, int a, int b)
{
    const int x = ((bits >> a) ^ (bits >> b)) & 1;
    return bits ^ ((x << a) | (x << b));
}

struct PairMap {
    int a = 0;
    int b = 0;
    bool negate = false;

    int Row(int row) const
    {
        const int swapped = SwapBits(row, a, b);
        return negate ? swapped ^ ((1 << a) | (1 << b)) : swapped;
    }
    Cube Of(const Cube& cube) const
    {
        const int care = SwapBits(cube.care, a, b);
        int value = SwapBits(cube.value, a, b);
        if (negate)
            value ^= care & ((1 << a) | (1 << b));
        return Cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
    }
};

bool Keeps(const PairMap& map, const RowSet& on, const RowSet& free, int n)
{
    for (int row = 0; row < (1 << n); ++row) {
        const int image = map.Row(row);
        if (on.Test(row) != on.Test(image) || free.Test(row) != free.Test(image))
            return false;
    }
    return true;
}

}  // namespace

std::vector<std::vector<int>> PrimeSymmetries(int n, const RowSet& on, const std::vector<Cube>& primes)
{
    RowSet free;
    for (const Cube& prime : primes)
        free |= prime.Rows(n);
    free -= on;
    std::vector<std::pair<Cube, int>> index;
    for (std::size_t p = 0; p < primes.size(); ++p)
        index.emplace_back(primes[p], static_cast<int>(p));
    std::sort(index.begin(), index.end());

    std::vector<std::vector<int>> maps;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (const bool negate : {false, true}) {
                const PairMap map{a, b, negate};
                if (!Keeps(map, on, free, n))
                    continue;
                std::vector<int> image(primes.size());
                bool whole = true;
                for (std::size_t p = 0; p < primes.size() && whole; ++p) {
                    const Cube target = map.Of(primes[p]);
                    const auto at = std::lower_bound(index.begin(), index.end(), std::make_pair(target, -1));
                    // The image of a prime under a symmetry is a prime, so
                    // this misses only for a list that is not f's primes.
                    whole = at != index.end() && at->first == target;
                    if (whole)
                        image[p] = at->second;
                }
                if (whole)
                    maps.push_back(std::move(image));
            }
        }
    }
    return maps;
}
