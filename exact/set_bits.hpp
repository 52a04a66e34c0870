#pragma once
// The set bits of a run of 64-bit words, lowest first, as an iterator: the
// range-for of RowSet (exact/row_set.hpp) and BitSet (exact/bit_set.hpp).
// Each step clears the lowest bit of a copy of the current word and skips
// empty words, so a sparse set costs a step per member plus one per word.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace termwerk::exact {

class SetBitIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = int;

    constexpr SetBitIterator() = default;
    // From `word` up to (not including) `end`; bit 0 of `word` is index 0.
    constexpr SetBitIterator(const std::uint64_t* word, const std::uint64_t* end)
        : word_(word), end_(end), bits_(word != end ? *word : 0)
    {
        SkipEmpty();
    }

    constexpr int operator*() const { return base_ + std::countr_zero(bits_); }
    constexpr SetBitIterator& operator++()
    {
        bits_ &= bits_ - 1;
        SkipEmpty();
        return *this;
    }
    constexpr SetBitIterator operator++(int)
    {
        SetBitIterator before = *this;
        ++*this;
        return before;
    }
    constexpr bool operator==(const SetBitIterator& other) const
    {
        return word_ == other.word_ && bits_ == other.bits_;
    }

private:
    constexpr void SkipEmpty()
    {
        while (bits_ == 0 && word_ != end_) {
            ++word_;
            base_ += 64;
            bits_ = word_ != end_ ? *word_ : 0;
        }
    }

    const std::uint64_t* word_ = nullptr;
    const std::uint64_t* end_ = nullptr;
    std::uint64_t bits_ = 0;
    int base_ = 0;
};

}  // namespace termwerk::exact
