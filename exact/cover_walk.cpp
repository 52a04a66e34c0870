/*
 * Stores distinct covers of one length in a flat array and recognises repeats through an
 * open-addressed hash table. A candidate is built in scratch_, given the wrapping sum of its
 * columns' mixed values as its hash, and passed to AddScratch, which either finds it known or
 * appends it in ascending order. Start and the symmetry images in Run bring columns in any order,
 * while Exchanged brings them sorted and derives the new hash from the old one. They share
 * scratch_ and marks_, so the marks must be zero again whenever AddScratch returns.
 */
#include "exact/cover_walk.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace termwerk::exact::detail {

CoverWalk::CoverWalk(int columns, const std::vector<std::vector<int>>& symmetries, std::size_t length, int limit)
    : symmetries_(symmetries), length_(length), limit_(static_cast<std::size_t>(std::max(limit, 0))), scratch_(length)
{
    for (std::size_t c = 0; c < static_cast<std::size_t>(columns); ++c) {
        // splitmix64's finaliser: well spread sums for nearby indices.
        std::uint64_t z = (c + 1) * 0x9e3779b97f4a7c15U;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9U;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebU;
        mix_.push_back(z ^ (z >> 31));
    }
    // A power of two, so a mask can wrap the probe, and at least twice the limit: a limit of 1000
    // gives 2048 slots. At most half of them fill up, so a probe always meets an empty slot and
    // ends.
    std::size_t slots = 16;
    while (slots < 2 * limit_)
        slots *= 2;
    table_.assign(slots, kEmpty);
    marks_.assign((static_cast<std::size_t>(std::max(columns, 0)) + 63) / 64, 0);
    covers_.reserve(limit_ * length_);
}

void CoverWalk::Start(const std::vector<int>& cover)
{
    if (cover.size() != length_)
        return;
    scratch_ = cover;
    AddScratch(HashOfScratch(), false);
}

std::uint64_t CoverWalk::HashOfScratch() const
{
    // Addition ignores order, so an unsorted image gets the same hash as its sorted twin.
    std::uint64_t hash = 0;
    for (const int c : scratch_)
        hash += mix_[static_cast<std::size_t>(c)];
    return hash;
}

bool CoverWalk::MarkScratch()
{
    for (std::size_t k = 0; k < length_; ++k) {
        const auto c = static_cast<std::size_t>(scratch_[k]);
        const std::uint64_t bit = std::uint64_t{1} << (c & 63);
        if ((marks_[c >> 6] & bit) != 0) {
            // A column twice: not a set, so sorted the plain way.
            for (std::size_t j = 0; j < k; ++j) {
                // Only the columns before the repeat were marked here, so undoing those leaves
                // marks_ clear.
                const auto d = static_cast<std::size_t>(scratch_[j]);
                marks_[d >> 6] &= ~(std::uint64_t{1} << (d & 63));
            }
            return false;
        }
        marks_[c >> 6] |= bit;
    }
    return true;
}

bool CoverWalk::AllMarked(const int* cover) const
{
    for (std::size_t k = 0; k < length_; ++k) {
        const auto c = static_cast<std::size_t>(cover[k]);
        if ((marks_[c >> 6] >> (c & 63) & 1U) == 0)
            return false;
    }
    return true;
}

void CoverWalk::ClearMarks()
{
    // Whole words can be zeroed, since only scratch_'s columns are marked.
    for (const int c : scratch_)
        marks_[static_cast<std::size_t>(c) >> 6] = 0;
}

void CoverWalk::ReadMarks()
{
    std::uint64_t lowest = marks_.size();
    std::uint64_t highest = 0;
    for (const int c : scratch_) {
        lowest = std::min<std::uint64_t>(lowest, static_cast<std::uint64_t>(c) >> 6);
        highest = std::max<std::uint64_t>(highest, static_cast<std::uint64_t>(c) >> 6);
    }
    std::size_t k = 0;
    // Words upwards and bits from the lowest give ascending columns: bits 0 and 3 of word 1 read
    // as 64 and 67.
    for (std::size_t w = lowest; w <= highest; ++w)
        for (std::uint64_t bits = std::exchange(marks_[w], 0); bits != 0; bits &= bits - 1)
            scratch_[k++] = static_cast<int>(w * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
}

// A permuted cover comes unsorted. Its columns are marked in a bit row
// instead of sorting it: a known cover of the same hash is then compared
// by look-ups, and a new one read out in order. Sorting each image took
// most of a walk through a function symmetric in all its variables.
void CoverWalk::AddScratch(std::uint64_t hash, bool sorted)
{
    if (Full())
        return;
    bool marked = false;
    std::size_t slot = (hash ^ (hash >> 31)) & (table_.size() - 1);
    for (; table_[slot] != kEmpty; slot = (slot + 1) & (table_.size() - 1)) {
        const std::uint32_t known = table_[slot];
        if (hashes_[known] != hash)
            continue;
        // Marking waits for the first equal hash and is done once, however many known covers share
        // that hash.
        if (!sorted && !marked) {
            marked = MarkScratch();
            if (!marked) {
                std::sort(scratch_.begin(), scratch_.end());
                sorted = true;
            }
        }
        if (marked ? AllMarked(Cover(known)) : std::equal(scratch_.begin(), scratch_.end(), Cover(known))) {
            if (marked)
                ClearMarks();
            return;
        }
    }
    if (!sorted) {
        if (marked || MarkScratch())
            ReadMarks();
        else
            std::sort(scratch_.begin(), scratch_.end());
    }
    // The probe ended on the empty slot for this hash. Count() follows covers_, so the position
    // must be taken before the columns are appended.
    table_[slot] = static_cast<std::uint32_t>(Count());
    hashes_.push_back(hash);
    covers_.insert(covers_.end(), scratch_.begin(), scratch_.end());
}

void CoverWalk::Exchanged(const std::vector<int>& current, std::uint64_t hash, std::size_t out, int in)
{
    const int gone = current[out];
    scratch_ = current;
    std::size_t at = out;
    scratch_[at] = in;
    for (; at > 0 && scratch_[at - 1] > in; --at)
        std::swap(scratch_[at - 1], scratch_[at]);
    // At most one of the two loops moves the new column: in {2, 5, 9}, replacing 5 by 11 shifts
    // only right, to {2, 9, 11}.
    for (; at + 1 < length_ && scratch_[at + 1] < in; ++at)
        std::swap(scratch_[at + 1], scratch_[at]);
    AddScratch(hash - mix_[static_cast<std::size_t>(gone)] + mix_[static_cast<std::size_t>(in)], true);
}

}  // namespace termwerk::exact::detail
