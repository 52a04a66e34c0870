#include "exact/exchange.hpp"

#include <algorithm>
#include <cstddef>
#include <set>

namespace {

class Walk {
public:
    Walk(const CoverProblem& problem, const std::vector<std::vector<int>>& symmetries, int limit)
        : problem_(problem), symmetries_(symmetries), limit_(limit),
          in_cover_(problem.columns.size()), covering_(RowSet::kRows)
    {
        for (int c = 0; c < static_cast<int>(problem.columns.size()); ++c) {
            const RowSet& rows = problem.columns[static_cast<std::size_t>(c)];
            for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
                covering_[static_cast<std::size_t>(r)].push_back(c);
        }
    }

    bool Full() const { return static_cast<int>(found_.size()) >= limit_; }

    void Add(std::vector<int> cover)
    {
        std::sort(cover.begin(), cover.end());
        if (!Full() && seen_.insert(cover).second)
            found_.push_back(std::move(cover));
    }

    // `found_` grows while it is walked: it is the queue of the walk.
    std::vector<std::vector<int>> Run()
    {
        for (std::size_t next = 0; next < found_.size() && !Full(); ++next) {
            const std::vector<int> current = found_[next];
            for (const std::vector<int>& map : symmetries_) {
                std::vector<int> image;
                image.reserve(current.size());
                for (const int c : current)
                    image.push_back(map[static_cast<std::size_t>(c)]);
                Add(std::move(image));
            }
            Exchanges(current);
        }
        return std::move(found_);
    }

private:
    void Exchanges(const std::vector<int>& current)
    {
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
                std::vector<int> swapped = current;
                swapped[out] = d;
                Add(std::move(swapped));
            }
        }
        for (const int c : current)
            in_cover_[static_cast<std::size_t>(c)] = false;
    }

    const RowSet& Column(int c) const { return problem_.columns[static_cast<std::size_t>(c)]; }

    const CoverProblem& problem_;
    const std::vector<std::vector<int>>& symmetries_;
    int limit_;
    std::vector<bool> in_cover_;
    std::vector<std::vector<int>> covering_;  // per row, the columns covering it
    std::set<std::vector<int>> seen_;
    std::vector<std::vector<int>> found_;
};

}  // namespace

std::vector<std::vector<int>> CoversByMoves(const CoverProblem& problem, const std::vector<std::vector<int>>& from,
                                            const std::vector<std::vector<int>>& symmetries, int limit)
{
    Walk walk(problem, symmetries, limit);
    for (const std::vector<int>& cover : from)
        walk.Add(cover);
    return walk.Run();
}
