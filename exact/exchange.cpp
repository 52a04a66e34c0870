#include "exact/exchange.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// The walk's covers all have as many columns (a cost of kTermCost per
// column plus fewer literals fixes the count), so they are kept end to end
// in one array and found again through a table of their positions: a walk
// of a thousand covers then allocates nothing per cover.
class Walk {
public:
    Walk(const CoverProblem& problem, const std::vector<std::vector<int>>& symmetries, std::size_t length,
         int limit)
        : problem_(problem), symmetries_(symmetries), length_(length), limit_(static_cast<std::size_t>(limit)),
          in_cover_(problem.columns.size()), covering_(RowSet::kRows), scratch_(length)
    {
        for (int c = 0; c < static_cast<int>(problem.columns.size()); ++c) {
            const RowSet& rows = problem.columns[static_cast<std::size_t>(c)];
            for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
                covering_[static_cast<std::size_t>(r)].push_back(c);
        }
        for (std::size_t c = 0; c < problem.columns.size(); ++c) {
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

    bool Full() const { return Count() >= limit_; }

    // The cover in scratch_ unless it is known. Its hash is the sum of its
    // columns' mixed indices, so that an exchange changes it by two terms and
    // a permuted cover needs sorting only when it may be new.
    void AddScratch(std::uint64_t hash, bool sorted = false)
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

    std::uint64_t HashOfScratch() const
    {
        std::uint64_t hash = 0;
        for (const int c : scratch_)
            hash += mix_[static_cast<std::size_t>(c)];
        return hash;
    }

    std::vector<std::vector<int>> Run()
    {
        // The covers found so far are the queue of the walk.
        for (std::size_t next = 0; next < Count() && !Full(); ++next) {
            for (const std::vector<int>& map : symmetries_) {
                const int* cover = Cover(next);
                for (std::size_t k = 0; k < length_; ++k)
                    scratch_[k] = map[static_cast<std::size_t>(cover[k])];
                AddScratch(HashOfScratch());
            }
            Exchanges(next);
        }
        std::vector<std::vector<int>> found;
        for (std::size_t k = 0; k < Count(); ++k)
            found.emplace_back(Cover(k), Cover(k) + length_);
        return found;
    }

    std::vector<int>& Scratch() { return scratch_; }

private:
    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

    std::size_t Count() const { return covers_.size() / length_; }
    const int* Cover(std::size_t k) const { return covers_.data() + k * length_; }

    void Exchanges(std::size_t index)
    {
        // A copy: adding covers may move the array.
        const std::vector<int> current(Cover(index), Cover(index) + length_);
        RowSet once;
        RowSet twice;
        for (const int c : current) {
            twice |= once & Column(c);
            once |= Column(c);
            in_cover_[static_cast<std::size_t>(c)] = true;
        }
        const RowSet only_once = (once - twice) & problem_.rows;
        for (std::size_t out = 0; out < current.size() && !Full(); ++out) {
            const int c = current[out];
            const RowSet needed = Column(c) & only_once;
            // A column no row needs would make a cheaper cover: there is
            // none in a minimal one, and nothing to exchange it for.
            const int row = needed.Next();
            if (row == RowSet::kRows)
                continue;
            for (const int d : covering_[static_cast<std::size_t>(row)]) {
                if (in_cover_[static_cast<std::size_t>(d)] ||
                    problem_.cost[static_cast<std::size_t>(d)] != problem_.cost[static_cast<std::size_t>(c)] ||
                    !needed.SubsetOf(Column(d)))
                    continue;
                scratch_ = current;
                std::size_t at = out;
                scratch_[at] = d;
                for (; at > 0 && scratch_[at - 1] > d; --at)
                    std::swap(scratch_[at - 1], scratch_[at]);
                for (; at + 1 < length_ && scratch_[at + 1] < d; ++at)
                    std::swap(scratch_[at + 1], scratch_[at]);
                AddScratch(hashes_[index] - mix_[static_cast<std::size_t>(c)] + mix_[static_cast<std::size_t>(d)],
                           true);
            }
        }
        for (const int c : current)
            in_cover_[static_cast<std::size_t>(c)] = false;
    }

    const RowSet& Column(int c) const { return problem_.columns[static_cast<std::size_t>(c)]; }

    const CoverProblem& problem_;
    const std::vector<std::vector<int>>& symmetries_;
    std::size_t length_;
    std::size_t limit_;
    std::vector<char> in_cover_;
    std::vector<std::vector<int>> covering_;  // per row, the columns covering it
    std::vector<int> scratch_;
    std::vector<std::uint64_t> mix_;          // per column, its part of a cover's hash
    std::vector<std::uint32_t> table_;        // positions in covers_, or kEmpty
    std::vector<std::uint64_t> hashes_;       // per cover
    std::vector<int> covers_;                 // length_ columns per cover
};

}  // namespace

std::vector<std::vector<int>> CoversByMoves(const CoverProblem& problem, const std::vector<std::vector<int>>& from,
                                            const std::vector<std::vector<int>>& symmetries, int limit)
{
    if (from.empty() || limit <= 0)
        return {};
    // The empty cover (a constant) is the only one of its cost.
    if (from.front().empty())
        return {{}};
    Walk walk(problem, symmetries, from.front().size(), limit);
    for (const std::vector<int>& cover : from) {
        // Covers of another length cost more or less than the first: not
        // covers of the same cost, so not the walk's.
        if (cover.size() != from.front().size())
            continue;
        walk.Scratch() = cover;
        walk.AddScratch(walk.HashOfScratch());
    }
    return walk.Run();
}
