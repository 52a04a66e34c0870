#pragma once
// A set of truth-table rows of up to eight variables: bit v stands for row
// value v (A is the most significant bit of v, as in the table). Four 64-bit
// words, so the set operations the minimiser needs are a handful of word
// operations each (bit-parallel over the whole 256-row space).

#include <array>
#include <bit>
#include <cstdint>

#include "exact/set_bits.hpp"

namespace termwerk::exact {

class RowSet {
public:
    static constexpr int kRows = 256;

    constexpr RowSet() = default;

    // Rows 0 .. 2^n - 1 (n = 0 .. 8).
    static constexpr RowSet All(int n)
    {
        RowSet s;
        const int rows = 1 << n;
        for (int w = 0; w < 4; ++w) {
            const int lo = w * 64;
            if (rows >= lo + 64)
                s.words_[w] = ~std::uint64_t{0};
            else if (rows > lo)
                s.words_[w] = (std::uint64_t{1} << (rows - lo)) - 1;
        }
        return s;
    }

    // The rows whose row-value bit `bit` (0 .. 7) equals `value`.
    static constexpr RowSet WithBit(int bit, bool value)
    {
        constexpr std::uint64_t kClear[6] = {
            0x5555555555555555, 0x3333333333333333, 0x0F0F0F0F0F0F0F0F,
            0x00FF00FF00FF00FF, 0x0000FFFF0000FFFF, 0x00000000FFFFFFFF,
        };
        RowSet s;
        for (int w = 0; w < 4; ++w) {
            bool set = false;
            std::uint64_t word = 0;
            if (bit < 6) {
                word = value ? ~kClear[bit] : kClear[bit];
                set = true;
            } else {
                set = (((w >> (bit - 6)) & 1) != 0) == value;
                word = ~std::uint64_t{0};
            }
            s.words_[w] = set ? word : 0;
        }
        return s;
    }

    constexpr bool Test(int row) const { return (words_[row >> 6] >> (row & 63)) & 1U; }
    constexpr void Set(int row) { words_[row >> 6] |= std::uint64_t{1} << (row & 63); }
    constexpr void Reset(int row) { words_[row >> 6] &= ~(std::uint64_t{1} << (row & 63)); }

    constexpr int Count() const
    {
        return std::popcount(words_[0]) + std::popcount(words_[1]) + std::popcount(words_[2]) +
               std::popcount(words_[3]);
    }
    constexpr bool None() const { return (words_[0] | words_[1] | words_[2] | words_[3]) == 0; }
    constexpr bool Any() const { return !None(); }

    // The lowest row in the set at or after `from`, or kRows when there is none.
    constexpr int Next(int from = 0) const
    {
        for (int w = from >> 6; w < 4 && from < kRows; ++w) {
            std::uint64_t bits = words_[w];
            if (w == (from >> 6))
                bits &= ~std::uint64_t{0} << (from & 63);
            if (bits != 0)
                return w * 64 + std::countr_zero(bits);
        }
        return kRows;
    }

    // Every element of this set is in `other`.
    constexpr bool SubsetOf(const RowSet& other) const
    {
        for (int w = 0; w < 4; ++w)
            if ((words_[w] & ~other.words_[w]) != 0)
                return false;
        return true;
    }
    constexpr bool Intersects(const RowSet& other) const { return (*this & other).Any(); }

    constexpr RowSet operator&(const RowSet& o) const
    {
        return Combine(o, [](auto a, auto b) { return a & b; });
    }
    constexpr RowSet operator|(const RowSet& o) const
    {
        return Combine(o, [](auto a, auto b) { return a | b; });
    }
    constexpr RowSet operator^(const RowSet& o) const
    {
        return Combine(o, [](auto a, auto b) { return a ^ b; });
    }
    // Set difference: the rows of this set that are not in o.
    constexpr RowSet operator-(const RowSet& o) const
    {
        return Combine(o, [](auto a, auto b) { return a & ~b; });
    }
    constexpr RowSet& operator&=(const RowSet& o) { return *this = *this & o; }
    constexpr RowSet& operator|=(const RowSet& o) { return *this = *this | o; }
    constexpr RowSet& operator-=(const RowSet& o) { return *this = *this - o; }

    constexpr bool operator==(const RowSet&) const = default;

    // The rows in the set, lowest first: `for (const int row : rows)`.
    constexpr SetBitIterator begin() const { return {words_.data(), words_.data() + 4}; }
    constexpr SetBitIterator end() const { return {words_.data() + 4, words_.data() + 4}; }

    constexpr const std::array<std::uint64_t, 4>& Words() const { return words_; }
    static constexpr RowSet FromWords(const std::array<std::uint64_t, 4>& words)
    {
        RowSet s;
        s.words_ = words;
        return s;
    }

private:
    template <typename Op>
    constexpr RowSet Combine(const RowSet& o, Op op) const
    {
        RowSet r;
        for (int w = 0; w < 4; ++w)
            r.words_[w] = op(words_[w], o.words_[w]);
        return r;
    }

    std::array<std::uint64_t, 4> words_{};
};

}  // namespace termwerk::exact
