#include "exact/symmetry.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <set>
#include <utility>

namespace termwerk::exact::detail {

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

// Each variable of a cube is absent, negated or plain: the cube as a number
// in base 3 (0, 1, 2 per variable), below 3^8. Each bit of `care` adds 3^k,
// each bit of `value` 3^k more; a cube of n variables is below 3^n.
constexpr std::array<int, 256> kBase3 = [] {
    std::array<int, 256> digits{};
    for (int bits = 0; bits < 256; ++bits) {
        int power = 1;
        for (int k = 0; k < 8; ++k, power *= 3)
            digits[static_cast<std::size_t>(bits)] += ((bits >> k) & 1) * power;
    }
    return digits;
}();

int CodeOf(const Cube& cube) { return kBase3[cube.care] + kBase3[cube.value & cube.care]; }

}  // namespace

std::vector<std::vector<int>> PrimeSymmetries(int n, const RowSet& on, const std::vector<Cube>& primes)
{
    RowSet free;
    for (const Cube& prime : primes)
        free |= prime.Rows(n);
    free -= on;
    // Each prime found by its code: one look-up per prime and map, where a
    // sorted list took a binary search, most of the time of this function
    // on functions with all 28 pairs symmetric. 3^n entries, made at the
    // first symmetric pair (most functions have none), filled from the back
    // so that of two equal cubes the lower index is found, as a search
    // would. A cube over more than n variables is no prime of f: never found.
    std::vector<int> index;
    const auto slot = [&](const Cube& cube) -> int* {
        const auto code = static_cast<std::size_t>(CodeOf(cube));
        return code < index.size() ? &index[code] : nullptr;
    };
    const auto makeIndex = [&] {
        int codes = 1;
        for (int k = 0; k < n; ++k)
            codes *= 3;
        index.assign(static_cast<std::size_t>(codes), -1);
        for (std::size_t p = primes.size(); p-- > 0;)
            if (int* at = slot(primes[p]))
                *at = static_cast<int>(p);
    };

    std::vector<std::vector<int>> maps;
    for (int a = 0; a < n; ++a) {
        for (int b = a + 1; b < n; ++b) {
            for (const bool negate : {false, true}) {
                const PairMap map{a, b, negate};
                if (!Keeps(map, on, free, n))
                    continue;
                if (index.empty())
                    makeIndex();
                std::vector<int> image(primes.size());
                bool whole = true;
                for (std::size_t p = 0; p < primes.size() && whole; ++p) {
                    const Cube target = map.Of(primes[p]);
                    const int* found = slot(target);
                    const int at = found ? *found : -1;
                    // The image of a prime under a symmetry is a prime, so
                    // this misses only for a list that is not f's primes.
                    whole = at >= 0 && primes[static_cast<std::size_t>(at)] == target;
                    if (whole)
                        image[p] = at;
                }
                if (whole)
                    maps.push_back(std::move(image));
            }
        }
    }
    return maps;
}

std::vector<std::vector<int>> GroupOf(const std::vector<std::vector<int>>& generators, std::size_t limit)
{
    if (generators.empty() || limit == 0)
        return {};
    const std::size_t size = generators.front().size();
    std::vector<int> identity(size);
    for (std::size_t i = 0; i < size; ++i)
        identity[i] = static_cast<int>(i);
    std::vector<std::vector<int>> group{identity};
    std::set<std::vector<int>> known{identity};
    std::vector<const std::vector<int>*> kept;
    const auto product = [size](const std::vector<int>& g, const std::vector<int>& e) {
        std::vector<int> p(size);
        for (std::size_t i = 0; i < size; ++i)
            p[i] = g[static_cast<std::size_t>(e[i])];
        return p;
    };
    for (const std::vector<int>& generator : generators) {
        if (known.count(generator) != 0)
            continue;
        kept.push_back(&generator);
        // The old elements are closed under the old generators: they need
        // only the new one; every new element needs all of them.
        std::vector<std::vector<int>> grown = group;
        std::set<std::vector<int>> seen = known;
        const std::size_t old = group.size();
        bool over = false;
        for (std::size_t e = 0; e < grown.size() && !over; ++e) {
            for (std::size_t k = e < old ? kept.size() - 1 : 0; k < kept.size(); ++k) {
                std::vector<int> next = product(*kept[k], grown[e]);
                if (!seen.insert(next).second)
                    continue;
                if (grown.size() == limit) {
                    over = true;
                    break;
                }
                grown.push_back(std::move(next));
            }
        }
        if (over) {
            kept.pop_back();
            continue;
        }
        group = std::move(grown);
        known = std::move(seen);
    }
    return group;
}

}  // namespace termwerk::exact::detail
