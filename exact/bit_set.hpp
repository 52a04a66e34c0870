#pragma once
// A set of small indices whose size is known only at run time (the columns
// of a chart, one per prime): one bit per index in 64-bit words. Where the
// universe is the 256 rows of a function, RowSet (exact/row_set.hpp) is the
// fixed-size twin.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "exact/set_bits.hpp"

namespace termwerk::exact {

class BitSet {
public:
    BitSet() = default;
    // Indices 0 .. size - 1, none of them in the set, or all with `all`.
    explicit BitSet(std::size_t size, bool all = false) : words_((size + 63) / 64, all ? ~std::uint64_t{0} : 0)
    {
        if (all && size % 64 != 0)
            words_.back() = (std::uint64_t{1} << (size % 64)) - 1;
    }

    bool Test(int i) const { return (words_[Word(i)] >> (i & 63)) & 1U; }
    void Set(int i) { words_[Word(i)] |= std::uint64_t{1} << (i & 63); }
    void Reset(int i) { words_[Word(i)] &= ~(std::uint64_t{1} << (i & 63)); }
    // Takes every index out.
    void Clear() { std::fill(words_.begin(), words_.end(), 0); }

    int Count() const
    {
        int count = 0;
        for (const std::uint64_t w : words_)
            count += std::popcount(w);
        return count;
    }
    bool None() const
    {
        return std::all_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w == 0; });
    }
    bool Any() const { return !None(); }
    // Every index of this set is in `other` (a set of the same size).
    bool SubsetOf(const BitSet& other) const
    {
        for (std::size_t w = 0; w < words_.size(); ++w)
            if ((words_[w] & ~other.words_[w]) != 0)
                return false;
        return true;
    }

    bool operator==(const BitSet&) const = default;
    // By the words, lowest first: an order that is a function of the members
    // alone, for sorting sets into a reproducible sequence.
    auto operator<=>(const BitSet&) const = default;

    // The indices in the set, lowest first.
    SetBitIterator begin() const { return {words_.data(), words_.data() + words_.size()}; }
    SetBitIterator end() const { return {words_.data() + words_.size(), words_.data() + words_.size()}; }

private:
    static std::size_t Word(int i) { return static_cast<std::size_t>(i) >> 6; }

    std::vector<std::uint64_t> words_;
};

}  // namespace termwerk::exact
