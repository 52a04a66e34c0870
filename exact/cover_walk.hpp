#pragma once
// The walk from cover to cover that the counts share: distinct covers of
// one length (so, where a column costs kTermCost plus its literals, of one
// cost), reached breadth first from the covers it starts from, by the
// chart's symmetries (permutations of its columns, exact/symmetry.hpp) and
// by exchanges, one column of a cover swapped for another; what makes an
// exchange keep a cover minimal depends on how the chart holds its rows,
// so the caller names them (exact/exchange.hpp for bit rows,
// exact/sparse_cover.hpp for sparse ones). Internal to exact/.
//
// The covers are kept end to end in one array and found again through a
// table of their positions, keyed by the sum of their columns' mixed
// indices: an exchange changes that sum by two terms, and a permuted cover
// is sorted only when it may be new. A walk of a thousand covers allocates
// nothing per cover.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace termwerk::exact::detail {

class CoverWalk {
public:
    // Covers of `length` columns among `columns`, at most `limit` of them.
    CoverWalk(int columns, const std::vector<std::vector<int>>& symmetries, std::size_t length, int limit);

    bool Full() const { return Count() >= limit_; }

    // A cover to start from (any order); one of another length is not the
    // walk's and is left out.
    void Start(const std::vector<int>& cover);

    // Walks until no cover is left to visit or the walk is full, and gives
    // its covers, each sorted ascending, in the order they were found.
    // `exchanges(cover, swap)` calls `swap(position, column)` for each
    // column that may take the place of the cover's column at `position`
    // (the cover is sorted); `swap` returns false once the walk is full.
    template <typename Exchanges>
    std::vector<std::vector<int>> Run(Exchanges&& exchanges)
    {
        for (std::size_t next = 0; next < Count() && !Full(); ++next) {
            for (const std::vector<int>& map : symmetries_) {
                const int* cover = Cover(next);
                for (std::size_t k = 0; k < length_; ++k)
                    scratch_[k] = map[static_cast<std::size_t>(cover[k])];
                AddScratch(HashOfScratch(), false);
            }
            // A copy: adding covers may move the array.
            const std::vector<int> current(Cover(next), Cover(next) + length_);
            const std::uint64_t hash = hashes_[next];
            exchanges(current, [&](std::size_t out, int in) {
                if (Full())
                    return false;
                Exchanged(current, hash, out, in);
                return true;
            });
        }
        std::vector<std::vector<int>> found;
        for (std::size_t k = 0; k < Count(); ++k)
            found.emplace_back(Cover(k), Cover(k) + length_);
        return found;
    }

private:
    static constexpr std::uint32_t kEmpty = ~std::uint32_t{0};

    std::size_t Count() const { return covers_.size() / length_; }
    const int* Cover(std::size_t k) const { return covers_.data() + k * length_; }
    std::uint64_t HashOfScratch() const;
    // The cover in scratch_ unless it is known; `sorted` when it already is.
    void AddScratch(std::uint64_t hash, bool sorted);
    // The columns of scratch_ marked in marks_; false (and nothing marked)
    // when a column is there twice.
    bool MarkScratch();
    // Every column of `cover` is marked.
    bool AllMarked(const int* cover) const;
    // Clears the marks of scratch_'s columns.
    void ClearMarks();
    // scratch_ in ascending order from its marks, clearing them.
    void ReadMarks();
    // `current` with the column at `out` replaced by `in`, kept sorted.
    void Exchanged(const std::vector<int>& current, std::uint64_t hash, std::size_t out, int in);

    const std::vector<std::vector<int>>& symmetries_;
    std::size_t length_;
    std::size_t limit_;
    std::vector<int> scratch_;
    std::vector<std::uint64_t> mix_;     // per column, its part of a cover's hash
    std::vector<std::uint32_t> table_;   // positions in covers_, or kEmpty
    std::vector<std::uint64_t> hashes_;  // per cover
    std::vector<int> covers_;            // length_ columns per cover
    std::vector<std::uint64_t> marks_;   // per column one bit, clear between calls
};

}  // namespace termwerk::exact::detail
