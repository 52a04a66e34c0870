#include "exact/multi_output.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>
#include <map>
#include <set>
#include <tuple>

#include "exact/bit_set.hpp"
#include "exact/cover_walk.hpp"
#include "exact/multi_output_cbc.hpp"
#include "exact/sparse_cover.hpp"
#include "exact/text.hpp"

namespace termwerk::exact {

using detail::CoverWalk;
using detail::SolveSparseChart;
using detail::SparseChart;
using detail::SparseSolution;

namespace {

// A cover's cost: a term outweighs every literal (a cover has at most 3^8
// distinct terms of at most 8 literals, fewer than 2^16 literals in all).
constexpr std::int64_t kTerm = std::int64_t{1} << 16;

std::int64_t CostOf(const Cube& cube) { return kTerm + cube.Literals(); }

// The core size up to which the own search gets all of
// MultiOutputParams::search_nodes.
constexpr std::int64_t kSearchRows = 500;

// The relaxation's work on a core, linear programs and CBC's nodes: the
// narrow cores measured need at most 184 (the KNF of 8 bits to BCD).
constexpr std::int64_t kSparseSolves = 1500;

RowSet OnOf(const TruthFunction& f, Form form) { return f.OnSet(form) & RowSet::All(f.n); }

// The covering problem: rows are (output, on-row) pairs, columns prime cubes.
struct Chart {
    int rows = 0;
    std::vector<std::vector<int>> column_rows;  // ascending
    std::vector<std::vector<int>> row_columns;  // ascending
    std::vector<std::int64_t> cost;

    int Columns() const { return static_cast<int>(cost.size()); }
};

// A node of the search: what is open, what is chosen.
struct Node {
    BitSet open_rows;
    BitSet open_columns;
    std::vector<int> chosen;
    std::int64_t cost = 0;
};

Node RootNode(const Chart& chart)
{
    return Node{BitSet(static_cast<std::size_t>(chart.rows), true),
                BitSet(static_cast<std::size_t>(chart.Columns()), true),
                {},
                0};
}

void Choose(const Chart& chart, Node& node, int column)
{
    node.chosen.push_back(column);
    node.cost += chart.cost[static_cast<std::size_t>(column)];
    node.open_columns.Reset(column);
    for (const int row : chart.column_rows[static_cast<std::size_t>(column)])
        node.open_rows.Reset(row);
}

std::vector<int> OpenOf(const std::vector<int>& members, const BitSet& open)
{
    std::vector<int> kept;
    for (const int m : members)
        if (open.Test(m))
            kept.push_back(m);
    return kept;
}

// Which dominance the reduction may use: Optimum keeps one minimal cover
// (a column gives way to one covering its rows at no more cost), Every keeps
// every minimal cover (only to a strictly cheaper one).
enum class Keep { Optimum, Every };

// Essential columns (an open row with one open column left), until none is
// left; false when an open row has none.
bool ChooseEssentials(const Chart& chart, Node& node, bool& changed)
{
    bool again = true;
    while (again) {
        again = false;
        bool feasible = true;
        std::vector<int> essential;
        for (const int row : node.open_rows) {
            int count = 0, last = -1;
            for (const int c : chart.row_columns[static_cast<std::size_t>(row)])
                if (node.open_columns.Test(c)) {
                    ++count;
                    last = c;
                }
            if (count == 0)
                feasible = false;
            else if (count == 1)
                essential.push_back(last);
        }
        if (!feasible)
            return false;
        for (const int c : essential)
            if (node.open_columns.Test(c)) {
                Choose(chart, node, c);
                again = changed = true;
            }
    }
    return true;
}

// A row whose open columns all cover another open row too is dropped: a
// cover of it covers the other. Of two rows with the same columns the later
// one goes.
bool DropDominatedRows(const Chart& chart, Node& node)
{
    std::vector<std::vector<int>> columns(static_cast<std::size_t>(chart.rows));
    // Per row a 64-bit summary of its columns: a row whose summary misses a
    // bit of another's cannot hold all of its columns, which rules out most
    // pairs before the sets are compared.
    std::vector<std::uint64_t> summary(static_cast<std::size_t>(chart.rows), 0);
    // Per column its open rows: the rows holding all of a row's columns are
    // among those of its column with the fewest.
    std::vector<int> open_rows(static_cast<std::size_t>(chart.Columns()), 0);
    for (const int row : node.open_rows) {
        auto& mine = columns[static_cast<std::size_t>(row)];
        mine = OpenOf(chart.row_columns[static_cast<std::size_t>(row)], node.open_columns);
        for (const int c : mine) {
            summary[static_cast<std::size_t>(row)] |= std::uint64_t{1}
                                                      << ((static_cast<std::uint64_t>(c) * 0x9E3779B97F4A7C15U) >> 58);
            ++open_rows[static_cast<std::size_t>(c)];
        }
    }
    bool changed = false;
    std::vector<int> rows;
    for (const int row : node.open_rows)
        rows.push_back(row);
    for (const int small : rows) {
        if (!node.open_rows.Test(small))
            continue;
        const auto& mine = columns[static_cast<std::size_t>(small)];
        if (mine.empty())
            continue;
        const int rarest = *std::min_element(mine.begin(), mine.end(), [&](int a, int b) {
            return open_rows[static_cast<std::size_t>(a)] < open_rows[static_cast<std::size_t>(b)];
        });
        const std::uint64_t sign = summary[static_cast<std::size_t>(small)];
        for (const int other : chart.column_rows[static_cast<std::size_t>(rarest)]) {
            if (other == small || !node.open_rows.Test(other) ||
                (sign & ~summary[static_cast<std::size_t>(other)]) != 0)
                continue;
            const auto& theirs = columns[static_cast<std::size_t>(other)];
            if (theirs.size() < mine.size() || (theirs.size() == mine.size() && other < small))
                continue;
            if (std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end())) {
                node.open_rows.Reset(other);
                changed = true;
            }
        }
    }
    return changed;
}

// A column whose open rows another open column covers at no more cost
// (Keep::Optimum) or at less (Keep::Every) is closed; so is one that covers
// no open row.
bool DropDominatedColumns(const Chart& chart, Node& node, Keep keep)
{
    std::vector<std::vector<int>> rows(static_cast<std::size_t>(chart.Columns()));
    std::vector<int> open;
    for (const int c : node.open_columns) {
        rows[static_cast<std::size_t>(c)] = OpenOf(chart.column_rows[static_cast<std::size_t>(c)], node.open_rows);
        open.push_back(c);
    }
    bool changed = false;
    for (const int c : open) {
        const auto& mine = rows[static_cast<std::size_t>(c)];
        if (mine.empty()) {
            node.open_columns.Reset(c);
            changed = true;
            continue;
        }
        const std::int64_t cost = chart.cost[static_cast<std::size_t>(c)];
        for (const int d : chart.row_columns[static_cast<std::size_t>(mine.front())]) {
            if (d == c || !node.open_columns.Test(d))
                continue;
            const std::int64_t other = chart.cost[static_cast<std::size_t>(d)];
            const auto& theirs = rows[static_cast<std::size_t>(d)];
            if (other > cost || (keep == Keep::Every && other == cost) || theirs.size() < mine.size())
                continue;
            // Two alike: the later one goes.
            if (other == cost && theirs.size() == mine.size() && d > c)
                continue;
            if (std::includes(theirs.begin(), theirs.end(), mine.begin(), mine.end())) {
                node.open_columns.Reset(c);
                changed = true;
                break;
            }
        }
    }
    return changed;
}

// All three until nothing changes; false when the node has no cover.
bool Reduce(const Chart& chart, Node& node, Keep keep)
{
    for (;;) {
        bool changed = false;
        if (!ChooseEssentials(chart, node, changed))
            return false;
        changed = DropDominatedRows(chart, node) || changed;
        changed = DropDominatedColumns(chart, node, keep) || changed;
        if (!changed)
            return true;
    }
}

// A lower bound on the cost still to pay: rows no two of which share an open
// column each need a column of their own, so the cheapest column of each
// adds up to a bound. Rows with fewer columns are taken first (they leave
// more rows free to take). The row to branch on is the one with the fewest.
struct Bound {
    std::int64_t cost = 0;
    int branch_row = -1;
    std::vector<std::int64_t> cheapest;  // per row taken, its cheapest column; 0 for the others
};

Bound LowerBound(const Chart& chart, const Node& node)
{
    std::vector<std::pair<int, int>> rows;  // (open columns, row)
    for (const int row : node.open_rows) {
        int count = 0;
        for (const int c : chart.row_columns[static_cast<std::size_t>(row)])
            count += node.open_columns.Test(c) ? 1 : 0;
        rows.emplace_back(count, row);
    }
    std::sort(rows.begin(), rows.end());
    Bound bound;
    if (!rows.empty())
        bound.branch_row = rows.front().second;
    BitSet used(static_cast<std::size_t>(chart.Columns()));
    bound.cheapest.assign(static_cast<std::size_t>(chart.rows), 0);
    for (const auto& [count, row] : rows) {
        const auto& columns = chart.row_columns[static_cast<std::size_t>(row)];
        bool free = true;
        std::int64_t cheapest = 0;
        for (const int c : columns) {
            if (!node.open_columns.Test(c))
                continue;
            if (used.Test(c)) {
                free = false;
                break;
            }
            const std::int64_t cost = chart.cost[static_cast<std::size_t>(c)];
            cheapest = cheapest == 0 ? cost : std::min(cheapest, cost);
        }
        if (!free)
            continue;
        bound.cost += cheapest;
        bound.cheapest[static_cast<std::size_t>(row)] = cheapest;
        for (const int c : columns)
            if (node.open_columns.Test(c))
                used.Set(c);
    }
    return bound;
}

// The limit bound: a cover holding column c still needs a column of its
// own for each row of the bound that c does not cover, so it costs at least
// node.cost + cost(c) + bound.cost - (the cheapest columns of the rows c
// covers). Closes every column for which that reaches `limit` (a cover must
// cost less than it); returns whether it closed any.
bool DropColumnsOverBound(const Chart& chart, Node& node, const Bound& bound, std::int64_t limit)
{
    bool changed = false;
    for (const int c : node.open_columns) {
        std::int64_t with = node.cost + chart.cost[static_cast<std::size_t>(c)] + bound.cost;
        for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
            if (node.open_rows.Test(r))
                with -= bound.cheapest[static_cast<std::size_t>(r)];
        if (with >= limit) {
            node.open_columns.Reset(c);
            changed = true;
        }
    }
    return changed;
}

// The open columns of a row in the order a search tries them: the one
// covering most open rows first, then the cheaper, then the lower index.
std::vector<int> BranchOrder(const Chart& chart, const Node& node, int row)
{
    std::vector<std::tuple<int, std::int64_t, int>> order;
    for (const int c : chart.row_columns[static_cast<std::size_t>(row)]) {
        if (!node.open_columns.Test(c))
            continue;
        int covered = 0;
        for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
            covered += node.open_rows.Test(r) ? 1 : 0;
        order.emplace_back(-covered, chart.cost[static_cast<std::size_t>(c)], c);
    }
    std::sort(order.begin(), order.end());
    std::vector<int> columns;
    for (const auto& entry : order)
        columns.push_back(std::get<2>(entry));
    return columns;
}

// The columns of `cover` none of which the others make redundant: the
// dearest (then the later) goes first.
std::vector<int> Irredundant(const Chart& chart, std::vector<int> cover)
{
    std::vector<int> times(static_cast<std::size_t>(chart.rows), 0);
    for (const int c : cover)
        for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
            ++times[static_cast<std::size_t>(r)];
    std::sort(cover.begin(), cover.end(), [&](int a, int b) {
        return std::pair(chart.cost[static_cast<std::size_t>(a)], a) >
               std::pair(chart.cost[static_cast<std::size_t>(b)], b);
    });
    std::vector<int> kept;
    for (const int c : cover) {
        const auto& rows = chart.column_rows[static_cast<std::size_t>(c)];
        if (std::all_of(rows.begin(), rows.end(), [&](int r) { return times[static_cast<std::size_t>(r)] > 1; })) {
            for (const int r : rows)
                --times[static_cast<std::size_t>(r)];
        } else {
            kept.push_back(c);
        }
    }
    std::sort(kept.begin(), kept.end());
    return kept;
}

// A first cover: the column covering most open rows per cost until none is
// open, then made irredundant.
std::vector<int> GreedyCover(const Chart& chart, Node node)
{
    while (!node.open_rows.None()) {
        int best = -1;
        std::int64_t best_covered = 0;
        for (const int c : node.open_columns) {
            std::int64_t covered = 0;
            for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
                covered += node.open_rows.Test(r) ? 1 : 0;
            // covered / cost, compared without division.
            if (covered > 0 && (best < 0 || covered * chart.cost[static_cast<std::size_t>(best)] >
                                                best_covered * chart.cost[static_cast<std::size_t>(c)]))
                best = c, best_covered = covered;
        }
        if (best < 0)
            return {};
        Choose(chart, node, best);
    }
    return Irredundant(chart, node.chosen);
}

std::int64_t CostOfCover(const Chart& chart, const std::vector<int>& cover)
{
    std::int64_t cost = 0;
    for (const int c : cover)
        cost += chart.cost[static_cast<std::size_t>(c)];
    return cost;
}

bool Stopped(const std::atomic<bool>* stop) { return stop != nullptr && stop->load(std::memory_order_relaxed); }

// Branch and bound for a cover cheaper than `best`, within `limit` nodes.
class Search {
public:
    Search(const Chart& chart, std::int64_t limit, const std::atomic<bool>* stop, MultiOutputStats& stats)
        : chart_(chart), limit_(limit), stop_(stop), stats_(stats)
    {
    }

    // Returns whether it ran to the end (then `best` is minimal).
    bool Run(const Node& root, std::vector<int>& best, std::int64_t& best_cost)
    {
        best_ = &best;
        best_cost_ = &best_cost;
        Visit(root);
        return !aborted_;
    }

private:
    void Visit(Node node)
    {
        if (aborted_ || stats_.nodes >= limit_ || Stopped(stop_)) {
            aborted_ = true;
            return;
        }
        ++stats_.nodes;
        Bound bound;
        do {
            if (!Reduce(chart_, node, Keep::Optimum))
                return;
            if (node.open_rows.None()) {
                if (node.cost < *best_cost_) {
                    *best_cost_ = node.cost;
                    *best_ = node.chosen;
                    std::sort(best_->begin(), best_->end());
                }
                return;
            }
            bound = LowerBound(chart_, node);
            if (node.cost + bound.cost >= *best_cost_) {
                ++stats_.bound_cuts;
                return;
            }
        } while (DropColumnsOverBound(chart_, node, bound, *best_cost_));
        for (const int c : BranchOrder(chart_, node, bound.branch_row)) {
            Node child = node;
            Choose(chart_, child, c);
            Visit(std::move(child));
            if (aborted_)
                return;
            // Later siblings leave it out: the covers holding it are searched.
            node.open_columns.Reset(c);
        }
    }

    const Chart& chart_;
    std::int64_t limit_;
    const std::atomic<bool>* stop_;
    MultiOutputStats& stats_;
    std::vector<int>* best_ = nullptr;
    std::int64_t* best_cost_ = nullptr;
    bool aborted_ = false;
};

// The covers costing exactly `target` (the proved minimum), counted up to
// limit + 1. Each cover is counted once: at each node the branches take the
// row's columns in turn, each leaving out the ones before it.
class Count {
public:
    Count(const Chart& chart, std::int64_t target, std::int64_t work_limit, int limit, MultiOutputStats& stats)
        : chart_(chart), target_(target), work_limit_(work_limit), limit_(limit), stats_(stats)
    {
    }

    SolutionCount Run(const Node& root)
    {
        Visit(root);
        SolutionCount count;
        count.more = found_ > limit_;
        count.count = std::min(found_, limit_);
        count.complete = !aborted_ || count.more;
        return count;
    }

private:
    void Visit(Node node)
    {
        if (found_ > limit_ || aborted_)
            return;
        if (stats_.count_nodes >= work_limit_) {
            aborted_ = true;
            return;
        }
        ++stats_.count_nodes;
        Bound bound;
        do {
            bool changed = false;
            if (!ChooseEssentials(chart_, node, changed) || node.cost > target_)
                return;
            DropDominatedColumns(chart_, node, Keep::Every);
            if (!ChooseEssentials(chart_, node, changed) || node.cost > target_)
                return;
            if (node.open_rows.None()) {
                found_ += node.cost == target_ ? 1 : 0;
                return;
            }
            bound = LowerBound(chart_, node);
            if (node.cost + bound.cost > target_)
                return;
        } while (DropColumnsOverBound(chart_, node, bound, target_ + 1));
        for (const int c : BranchOrder(chart_, node, bound.branch_row)) {
            Node child = node;
            Choose(chart_, child, c);
            Visit(std::move(child));
            node.open_columns.Reset(c);
        }
    }

    const Chart& chart_;
    std::int64_t target_;
    std::int64_t work_limit_;
    int limit_;
    MultiOutputStats& stats_;
    int found_ = 0;
    bool aborted_ = false;
};

// The cheapest covers reached from `cheapest` (one of them) by the chart's
// symmetries and by exchanges (one column for another of the same cost that
// covers every row only the first one covers in that cover), up to `limit`
// + 1 (exact/cover_walk.hpp). Each cover reached is a cheapest one, so
// reaching more than `limit` settles the count; fewer is only a lower
// bound. Cost: per cover reached, the rows of its columns; no search node.
// A symmetric function's covers lie in orbits of thousands under the
// swaps of its variables, which a search by nodes does not see: the DNF of
// "1, 3, 4, 5, 7 or 8 ones of eight" spent 20 000 count nodes (0.6 s) and
// did not finish; its first cover's orbit shows more than 1000 at once.
int CoversByWalk(const Chart& chart, const std::vector<std::vector<int>>& symmetries, const std::vector<int>& cheapest,
                 int limit)
{
    // The empty cover (no on-row anywhere) is the only one of its cost.
    if (cheapest.empty())
        return 1;
    std::vector<int> times(static_cast<std::size_t>(chart.rows), 0);
    std::vector<int> held(static_cast<std::size_t>(chart.Columns()), 0);
    BitSet in_cover(static_cast<std::size_t>(chart.Columns()));
    const auto exchanges = [&](const std::vector<int>& cover, const auto& swap) {
        for (const int c : cover) {
            in_cover.Set(c);
            for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
                ++times[static_cast<std::size_t>(r)];
        }
        bool going = true;
        for (std::size_t i = 0; i < cover.size() && going; ++i) {
            const int out = cover[i];
            std::vector<int> only;
            for (const int r : chart.column_rows[static_cast<std::size_t>(out)])
                if (times[static_cast<std::size_t>(r)] == 1)
                    only.push_back(r);
            if (only.empty())
                continue;
            for (const int r : only)
                for (const int c : chart.row_columns[static_cast<std::size_t>(r)])
                    ++held[static_cast<std::size_t>(c)];
            for (const int in : chart.row_columns[static_cast<std::size_t>(only.front())]) {
                if (held[static_cast<std::size_t>(in)] != static_cast<int>(only.size()) ||
                    chart.cost[static_cast<std::size_t>(in)] != chart.cost[static_cast<std::size_t>(out)] ||
                    in_cover.Test(in))
                    continue;
                if (!(going = swap(i, in)))
                    break;
            }
            for (const int r : only)
                for (const int c : chart.row_columns[static_cast<std::size_t>(r)])
                    held[static_cast<std::size_t>(c)] = 0;
        }
        for (const int c : cover) {
            in_cover.Reset(c);
            for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
                times[static_cast<std::size_t>(r)] = 0;
        }
    };
    CoverWalk walk(chart.Columns(), symmetries, cheapest.size(), limit + 1);
    walk.Start(cheapest);
    return static_cast<int>(walk.Run(exchanges).size());
}

// The swaps of two variables, and the swaps with both negated, that take
// every output's on-set and free rows onto themselves, as permutations of
// the primes: such a map takes each prime to a prime of the same literals
// and tag, so it takes the chart onto itself and every cheapest cover to a
// cheapest cover.
std::vector<std::vector<int>> OutputSymmetries(const std::vector<TruthFunction>& outputs, Form form,
                                               const std::vector<detail::TaggedPrime>& primes)
{
    const int n = outputs.front().n;
    std::map<Cube, int> index;
    for (std::size_t p = 0; p < primes.size(); ++p)
        index.emplace(primes[p].cube, static_cast<int>(p));
    std::vector<std::vector<int>> symmetries;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (const bool negate : {false, true}) {
                const int both = (1 << i) | (1 << j);
                const auto image = [&](int bits) {
                    const int swapped = (bits & ~both) | (((bits >> i) & 1) << j) | (((bits >> j) & 1) << i);
                    return swapped;
                };
                const auto row_image = [&](int row) { return image(row) ^ (negate ? both : 0); };
                bool kept = true;
                for (std::size_t k = 0; k < outputs.size() && kept; ++k) {
                    const RowSet on = OnOf(outputs[k], form);
                    const RowSet& free = outputs[k].free;
                    for (int row = 0; row < (1 << n) && kept; ++row)
                        kept = on.Test(row) == on.Test(row_image(row)) && free.Test(row) == free.Test(row_image(row));
                }
                if (!kept)
                    continue;
                std::vector<int> map;
                for (const detail::TaggedPrime& prime : primes) {
                    const int care = image(prime.cube.care);
                    const int value = image(prime.cube.value) ^ (negate ? care & both : 0);
                    const auto found =
                        index.find(Cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)});
                    if (found == index.end())
                        break;
                    map.push_back(found->second);
                }
                if (map.size() == primes.size())
                    symmetries.push_back(std::move(map));
            }
    return symmetries;
}

// The chart of the open part of a node, renumbered: rows and columns in
// ascending order of the old ones; `ids` maps the new columns to the old.
Chart CoreOf(const Chart& chart, const Node& node, std::vector<int>& ids)
{
    std::vector<int> row_id(static_cast<std::size_t>(chart.rows), -1);
    Chart core;
    for (const int row : node.open_rows)
        row_id[static_cast<std::size_t>(row)] = core.rows++;
    ids.clear();
    for (const int c : node.open_columns) {
        std::vector<int> rows;
        for (const int r : chart.column_rows[static_cast<std::size_t>(c)])
            if (row_id[static_cast<std::size_t>(r)] >= 0)
                rows.push_back(row_id[static_cast<std::size_t>(r)]);
        if (rows.empty())
            continue;
        ids.push_back(c);
        core.column_rows.push_back(std::move(rows));
        core.cost.push_back(chart.cost[static_cast<std::size_t>(c)]);
    }
    core.row_columns.resize(static_cast<std::size_t>(core.rows));
    for (int c = 0; c < core.Columns(); ++c)
        for (const int r : core.column_rows[static_cast<std::size_t>(c)])
            core.row_columns[static_cast<std::size_t>(r)].push_back(c);
    return core;
}

// The output symmetries (as permutations of the primes) that take the
// core onto itself, as permutations of its columns; none where one does
// not: the reductions break ties by index, so a core need not keep a
// symmetry of the whole chart, and the sparse search may only use maps
// that take its rows onto its rows.
std::vector<std::vector<int>> CoreSymmetries(const Chart& core, const std::vector<int>& ids,
                                             const std::vector<std::vector<int>>& prime_maps)
{
    if (prime_maps.empty())
        return {};
    std::map<int, int> core_of;
    for (std::size_t c = 0; c < ids.size(); ++c)
        core_of.emplace(ids[c], static_cast<int>(c));
    std::set<std::vector<int>> rows(core.row_columns.begin(), core.row_columns.end());
    std::vector<std::vector<int>> symmetries;
    for (const std::vector<int>& map : prime_maps) {
        std::vector<int> columns;
        for (const int id : ids) {
            const auto found = core_of.find(map[static_cast<std::size_t>(id)]);
            if (found == core_of.end())
                return {};
            columns.push_back(found->second);
        }
        for (const std::vector<int>& row : core.row_columns) {
            std::vector<int> image;
            for (const int c : row)
                image.push_back(columns[static_cast<std::size_t>(c)]);
            std::sort(image.begin(), image.end());
            if (rows.count(image) == 0)
                return {};
        }
        symmetries.push_back(std::move(columns));
    }
    return symmetries;
}

SparseChart SparseOf(const Chart& core, std::vector<std::vector<int>> symmetries)
{
    SparseChart sparse;
    sparse.columns = core.Columns();
    sparse.rows = core.row_columns;
    sparse.cost = core.cost;
    sparse.symmetries = std::move(symmetries);
    return sparse;
}

void CheckOutputs(const std::vector<TruthFunction>& outputs)
{
    if (outputs.empty() || outputs.size() > static_cast<std::size_t>(kMaxSharedOutputs))
        throw std::invalid_argument("MinimiseMultiOutput: 1 .. 64 outputs");
    const int n = outputs.front().n;
    if (n < 1 || n > kExactMaxVariables)
        throw std::invalid_argument("MinimiseMultiOutput: n must be 1 .. 8");
    for (const TruthFunction& f : outputs)
        if (f.n != n)
            throw std::invalid_argument("MinimiseMultiOutput: every output needs the same n");
}

}  // namespace

namespace detail {

// Tags bottom up: a cube's tag is the AND of its two halves' tags along any
// free variable, so each of the 3^n cubes costs one AND (indexed by its free
// variables D and its lowest row). A cube is prime when no cube with one
// literal less keeps its whole tag: a larger cube keeping it would pass the
// tag down to every cube between, the one-literal ones among them.
std::vector<TaggedPrime> MultiOutputPrimes(const std::vector<TruthFunction>& outputs, Form form)
{
    CheckOutputs(outputs);
    const int n = outputs.front().n;
    const int masks = 1 << n;
    std::vector<std::uint64_t> tag(static_cast<std::size_t>(masks) * 256, 0);
    auto at = [&](int free, int row) -> std::uint64_t& {
        return tag[static_cast<std::size_t>(free) * 256 + static_cast<std::size_t>(row)];
    };
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RowSet care = OnOf(outputs[k], form) | outputs[k].free;
        for (int row = 0; row < masks; ++row)
            if (care.Test(row))
                at(0, row) |= std::uint64_t{1} << k;
    }
    for (int d = 1; d < masks; ++d) {
        const int j = std::bit_width(static_cast<unsigned>(d)) - 1;
        const int rest = d & ~(1 << j);
        for (int row = 0; row < masks; ++row)
            if ((row & d) == 0)
                at(d, row) = at(rest, row) & at(rest, row | (1 << j));
    }

    std::vector<TaggedPrime> primes;
    for (int d = 0; d < masks; ++d) {
        for (int row = 0; row < masks; ++row) {
            if ((row & d) != 0)
                continue;
            const std::uint64_t t = at(d, row);
            if (t == 0)
                continue;
            bool prime = true;
            for (int j = 0; j < n && prime; ++j)
                if ((d & (1 << j)) == 0 && (at(d | (1 << j), row & ~(1 << j)) & t) == t)
                    prime = false;
            if (!prime)
                continue;
            const Cube cube{static_cast<std::uint8_t>((masks - 1) & ~d), static_cast<std::uint8_t>(row)};
            const RowSet rows = cube.Rows(n);
            bool useful = false;
            for (std::uint64_t b = t; b != 0 && !useful; b &= b - 1)
                useful = rows.Intersects(OnOf(outputs[static_cast<std::size_t>(std::countr_zero(b))], form));
            if (useful)
                primes.push_back({cube, t});
        }
    }
    std::sort(primes.begin(), primes.end(),
              [](const TaggedPrime& a, const TaggedPrime& b) { return CoverOrder(a.cube, b.cube); });
    return primes;
}

}  // namespace detail

std::string MultiOutputStats::report() const
{
    std::string text = std::to_string(primes) + " primes, " + std::to_string(rows) + " rows, " +
                       std::to_string(essential) + " essential, core " + std::to_string(core_rows) + "x" +
                       std::to_string(core_columns) + ", " + std::to_string(nodes) + " nodes (" +
                       std::to_string(bound_cuts) + " cut by the bound)";
    if (linear_programs > 0)
        text += ", " + std::to_string(linear_programs) + " linear programs";
    if (cbc_used)
        text += ", CBC " + std::to_string(cbc_nodes) + " nodes";
    return text + ", count " + std::to_string(count_nodes) + " nodes";
}

MultiOutputResult MinimiseMultiOutput(const std::vector<TruthFunction>& outputs, Form form,
                                      const MultiOutputParams& params)
{
    const std::vector<detail::TaggedPrime> primes = detail::MultiOutputPrimes(outputs, form);
    const int n = outputs.front().n;
    const int k = static_cast<int>(outputs.size());

    MultiOutputResult result;
    result.n = n;
    result.form = form;
    result.outputs = k;
    result.stats.primes = static_cast<int>(primes.size());

    // 1. The chart: a row per (output, on-row) pair.
    Chart chart;
    std::vector<RowSet> on(static_cast<std::size_t>(k));
    std::vector<std::array<int, 256>> pair(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        on[static_cast<std::size_t>(j)] = OnOf(outputs[static_cast<std::size_t>(j)], form);
        pair[static_cast<std::size_t>(j)].fill(-1);
        for (int r = on[static_cast<std::size_t>(j)].Next(); r < RowSet::kRows;
             r = on[static_cast<std::size_t>(j)].Next(r + 1))
            pair[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)] = chart.rows++;
    }
    chart.row_columns.resize(static_cast<std::size_t>(chart.rows));
    for (std::size_t p = 0; p < primes.size(); ++p) {
        const RowSet rows = primes[p].cube.Rows(n);
        std::vector<int> covered;
        for (std::uint64_t b = primes[p].tag; b != 0; b &= b - 1) {
            const int j = std::countr_zero(b);
            const RowSet mine = rows & on[static_cast<std::size_t>(j)];
            for (int r = mine.Next(); r < RowSet::kRows; r = mine.Next(r + 1))
                covered.push_back(pair[static_cast<std::size_t>(j)][static_cast<std::size_t>(r)]);
        }
        std::sort(covered.begin(), covered.end());
        for (const int r : covered)
            chart.row_columns[static_cast<std::size_t>(r)].push_back(static_cast<int>(p));
        chart.column_rows.push_back(std::move(covered));
        chart.cost.push_back(CostOf(primes[p].cube));
    }
    result.stats.rows = chart.rows;

    // 2. Reduce, then search the cyclic core; CBC takes what the search's
    // share of the work does not settle.
    Node root = RootNode(chart);
    const bool feasible = Reduce(chart, root, Keep::Optimum);
    (void)feasible;  // every pair has the prime above its row's cube
    result.stats.essential = static_cast<int>(root.chosen.size());
    std::vector<int> ids;
    const Chart core = CoreOf(chart, root, ids);
    result.stats.core_rows = core.rows;
    result.stats.core_columns = core.Columns();

    std::vector<int> best = GreedyCover(core, RootNode(core));
    std::int64_t best_cost = CostOfCover(core, best);
    bool proved = true;
    if (core.rows > 0) {
        // A node costs about the core's rows: past kSearchRows rows the own
        // search gets proportionally fewer nodes (a 63-output function with
        // a core of 2 834 rows spent 0.6 s in 200 nodes that CBC's root
        // then did not need).
        const std::int64_t own = std::max<std::int64_t>(
            1, params.search_nodes * kSearchRows / std::max(kSearchRows, std::int64_t{core.rows}));
        Search search(core, std::min(own, params.work_limit), params.stop, result.stats);
        proved = search.Run(RootNode(core), best, best_cost);
        const bool more = !proved && !Stopped(params.stop) && params.work_limit > result.stats.nodes;
        if (more && core.Columns() <= params.relaxation_columns) {
            const SparseSolution tail =
                SolveSparseChart(SparseOf(core, CoreSymmetries(core, ids, OutputSymmetries(outputs, form, primes))),
                                 std::min(kSparseSolves, params.work_limit - result.stats.nodes), params.stop);
            result.stats.linear_programs = tail.solves - tail.branch_and_cut_nodes;
            result.stats.cbc_nodes = tail.branch_and_cut_nodes;
            result.stats.cbc_used = tail.branch_and_cut_nodes > 0;
            // The own search's cover stays where it is as cheap: that keeps
            // the cover a proof at the root used to confirm.
            if (!tail.cover.empty() && CostOfCover(core, tail.cover) < best_cost) {
                best = Irredundant(core, tail.cover);
                best_cost = CostOfCover(core, best);
            }
            proved = tail.bound >= best_cost;
        } else if (more) {
            const detail::CbcCover tail =
                detail::SolveCoverWithCbc(core.column_rows, core.cost, core.rows, best,
                                          std::min(params.cbc_nodes, params.work_limit - result.stats.nodes));
            result.stats.cbc_used = true;
            result.stats.cbc_nodes = tail.nodes;
            if (!tail.cover.empty() && CostOfCover(core, tail.cover) <= best_cost) {
                best = Irredundant(core, tail.cover);
                best_cost = CostOfCover(core, best);
            }
            proved = tail.proved;
        }
    }
    std::vector<int> cover = root.chosen;
    for (const int c : best)
        cover.push_back(ids[static_cast<std::size_t>(c)]);
    cover = Irredundant(chart, cover);
    result.proved = proved;

    // 3. Each output's expression.
    std::vector<Cube> cubes;
    for (const int c : cover)
        cubes.push_back(primes[static_cast<std::size_t>(c)].cube);
    std::vector<std::uint64_t> uses(cover.size(), 0);
    result.expressions.resize(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        const RowSet& mine = on[static_cast<std::size_t>(j)];
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < cover.size(); ++i)
            if ((primes[static_cast<std::size_t>(cover[i])].tag >> j & 1U) != 0 && cubes[i].Rows(n).Intersects(mine))
                candidates.push_back(i);
        // The dearest first; among equals the later in CoverOrder.
        std::sort(candidates.begin(), candidates.end(), [&](std::size_t a, std::size_t b) {
            if (cubes[a].Literals() != cubes[b].Literals())
                return cubes[a].Literals() > cubes[b].Literals();
            return CoverOrder(cubes[b], cubes[a]);
        });
        std::vector<bool> kept(candidates.size(), true);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            RowSet others;
            for (std::size_t o = 0; o < candidates.size(); ++o)
                if (o != i && kept[o])
                    others |= cubes[candidates[o]].Rows(n);
            if (mine.SubsetOf(others))
                kept[i] = false;
        }
        for (std::size_t i = 0; i < candidates.size(); ++i)
            if (kept[i]) {
                uses[candidates[i]] |= std::uint64_t{1} << j;
                result.expressions[static_cast<std::size_t>(j)].push_back(cubes[candidates[i]]);
            }
        std::sort(result.expressions[static_cast<std::size_t>(j)].begin(),
                  result.expressions[static_cast<std::size_t>(j)].end(), CoverOrder);
    }
    for (std::size_t i = 0; i < cover.size(); ++i)
        if (uses[i] != 0) {
            result.terms.push_back({cubes[i], uses[i]});
            result.literals += cubes[i].Literals();
        }
    std::sort(result.terms.begin(), result.terms.end(),
              [](const SharedTerm& a, const SharedTerm& b) { return CoverOrder(a.cube, b.cube); });

    // 4. The count: from the whole chart again, with reductions that keep
    // every minimal cover.
    if (params.count_solutions && proved &&
        CoversByWalk(chart, OutputSymmetries(outputs, form, primes), cover, params.solution_limit) >
            params.solution_limit) {
        result.solutions = SolutionCount{params.solution_limit, true, true};
    } else if (params.count_solutions && proved) {
        std::int64_t target = 0;
        for (const SharedTerm& term : result.terms)
            target += CostOf(term.cube);
        Node every = RootNode(chart);
        Reduce(chart, every, Keep::Every);
        std::vector<int> every_ids;
        const Chart rest = CoreOf(chart, every, every_ids);
        // Fewer nodes past kSearchRows rows, by the square of the excess: a
        // node costs about rows times columns (the count of a 63-output
        // function with a core of 2 900 rows spent 35 s in its 20 000 nodes
        // and did not finish).
        const std::int64_t wide = std::max(kSearchRows, std::int64_t{rest.rows});
        const std::int64_t nodes =
            std::max<std::int64_t>(1, params.count_work_limit * kSearchRows / wide * kSearchRows / wide);
        Count count(rest, target - every.cost, nodes, params.solution_limit, result.stats);
        result.solutions = count.Run(RootNode(rest));
    }
    return result;
}

CircuitSize SharedSize(const MultiOutputResult& result)
{
    CircuitSize size;
    size.terms = result.Terms();
    size.literals = result.literals;
    for (const SharedTerm& term : result.terms)
        size.gate_inputs += term.cube.Literals() >= 2 ? term.cube.Literals() : 0;
    for (const auto& expression : result.expressions)
        size.gate_inputs += expression.size() >= 2 ? static_cast<int>(expression.size()) : 0;
    return size;
}

CircuitSize SeparateSize(const std::vector<TruthFunction>& outputs, Form form)
{
    CircuitSize size;
    ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    for (const TruthFunction& f : outputs) {
        const ExactResult alone = MinimiseExact(f, form, params);
        size.terms += alone.terms;
        size.literals += alone.literals;
        for (const Cube& cube : alone.cover)
            size.gate_inputs += cube.Literals() >= 2 ? cube.Literals() : 0;
        size.gate_inputs += alone.cover.size() >= 2 ? static_cast<int>(alone.cover.size()) : 0;
    }
    return size;
}

}  // namespace termwerk::exact
