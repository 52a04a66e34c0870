#include "exact/primes.hpp"

#include <algorithm>
#include <array>

#include "exact/text.hpp"

namespace termwerk::exact::detail {

namespace {

// The set {r : r xor 2^bit in s}: row values mirrored across one variable.
// Bits 0..5 move inside a 64-bit word, bits 6 and 7 swap whole words.
RowSet Mirror(const RowSet& s, int bit)
{
    static constexpr std::array<std::uint64_t, 6> kLow = {
        0x5555555555555555, 0x3333333333333333, 0x0F0F0F0F0F0F0F0F,
        0x00FF00FF00FF00FF, 0x0000FFFF0000FFFF, 0x00000000FFFFFFFF,
    };
    const auto& w = s.Words();
    if (bit == 6)
        return RowSet::FromWords({w[1], w[0], w[3], w[2]});
    if (bit == 7)
        return RowSet::FromWords({w[2], w[3], w[0], w[1]});
    const int shift = 1 << bit;
    const std::uint64_t low = kLow[static_cast<std::size_t>(bit)];
    std::array<std::uint64_t, 4> out{};
    for (std::size_t i = 0; i < 4; ++i)
        out[i] = ((w[i] >> shift) & low) | ((w[i] & low) << shift);
    return RowSet::FromWords(out);
}

}  // namespace

// For a set D of free variables let fit[D] be the rows r whose whole cube
// {r with the bits of D set any way} lies in `on`. fit[D + j] is fit[D] and
// its mirror across j, so all 2^n sets cost n word operations each. A cube
// with free set D is an implicant when its lowest row (D bits 0) is in
// fit[D], and prime when it is in no fit[D + j]: no cube with one literal
// less fits. Cost: O(2^n * n) set operations of four words, then the sort.
std::vector<Cube> PrimeCubes(int n, const RowSet& on)
{
    const int masks = 1 << n;
    const RowSet all = RowSet::All(n);
    std::array<RowSet, 256> fit{};
    std::array<RowSet, 256> lowest{};  // rows with every bit of D clear
    fit[0] = on & all;
    lowest[0] = all;
    for (int d = 1; d < masks; ++d) {
        const int j = std::bit_width(static_cast<unsigned>(d)) - 1;
        const int rest = d & ~(1 << j);
        fit[static_cast<std::size_t>(d)] =
            fit[static_cast<std::size_t>(rest)] & Mirror(fit[static_cast<std::size_t>(rest)], j);
        lowest[static_cast<std::size_t>(d)] = lowest[static_cast<std::size_t>(rest)] & RowSet::WithBit(j, false);
    }

    std::vector<Cube> primes;
    for (int d = 0; d < masks; ++d) {
        RowSet prime = fit[static_cast<std::size_t>(d)] & lowest[static_cast<std::size_t>(d)];
        for (int j = 0; j < n && prime.Any(); ++j)
            if ((d & (1 << j)) == 0)
                prime -= fit[static_cast<std::size_t>(d | (1 << j))];
        for (int r = prime.Next(); r < RowSet::kRows; r = prime.Next(r + 1))
            primes.push_back(Cube{static_cast<std::uint8_t>((masks - 1) & ~d), static_cast<std::uint8_t>(r)});
    }
    std::sort(primes.begin(), primes.end(), CoverOrder);
    return primes;
}

}  // namespace termwerk::exact::detail
