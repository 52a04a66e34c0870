#include "exact/cover_walk.hpp"

#include <algorithm>
#include <utility>

namespace termwerk::exact {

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
    std::size_t slots = 16;
    while (slots < 2 * limit_)
        slots *= 2;
    table_.assign(slots, kEmpty);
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
    std::uint64_t hash = 0;
    for (const int c : scratch_)
        hash += mix_[static_cast<std::size_t>(c)];
    return hash;
}

void CoverWalk::AddScratch(std::uint64_t hash, bool sorted)
{
    if (Full())
        return;
    std::size_t slot = (hash ^ (hash >> 31)) & (table_.size() - 1);
    for (; table_[slot] != kEmpty; slot = (slot + 1) & (table_.size() - 1)) {
        const std::uint32_t known = table_[slot];
        if (hashes_[known] != hash)
            continue;
        if (!std::exchange(sorted, true))
            std::sort(scratch_.begin(), scratch_.end());
        if (std::equal(scratch_.begin(), scratch_.end(), Cover(known)))
            return;
    }
    if (!sorted)
        std::sort(scratch_.begin(), scratch_.end());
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
    for (; at + 1 < length_ && scratch_[at + 1] < in; ++at)
        std::swap(scratch_[at + 1], scratch_[at]);
    AddScratch(hash - mix_[static_cast<std::size_t>(gone)] + mix_[static_cast<std::size_t>(in)], true);
}

}  // namespace termwerk::exact
