/*
 * Runs a depth-first branch and bound over the minterms left open in a chart and records the
 * branches it takes as a tree. SearchRest lists the primes per minterm and sets up the root node.
 * Branch then tries the terms of one minterm, and Visit decides how each branch ends, calling
 * Branch again when neither a cover, a dead end nor the bound closes it. Nodes are copied on the
 * way down, while the best cost, the counters and the stop flag live in Search and are shared by
 * the whole tree.
 */
#include "pages/step_texts_search.hpp"

#include <algorithm>
#include <tuple>
#include <utility>

namespace termwerk::pages {

namespace {

// Covers compare by terms, then literals.
using Cost = std::pair<int, int>;

struct Node {
    std::vector<bool> open;  // terms still to choose from
    exact::RowSet rows;      // minterms still open
    Cost chosen{0, 0};       // of the terms chosen on the way here
};

// An aggregate: SearchRest fills the first three members by position, so a new member belongs
// after them.
struct Search {
    const exact::ExactResult& r;
    int limit;
    std::vector<std::vector<int>> terms;  // per minterm, every prime that covers it
    int count = 0;
    int closed = 0;
    bool stopped = false;
    bool found = false;
    Cost best{0, 0};

    std::vector<int> TermsOf(const Node& node, int row) const
    {
        std::vector<int> open;
        for (const int t : terms[static_cast<std::size_t>(row)])
            if (node.open[static_cast<std::size_t>(t)])
                open.push_back(t);
        return open;
    }

    // The open minterm with the fewest terms, the lowest on a tie; -1 when
    // one has none (then `row` names it in `empty`).
    int BranchRow(const Node& node, int& empty) const
    {
        int row = -1;
        std::size_t fewest = 0;
        for (int m = node.rows.Next(); m < exact::RowSet::kRows; m = node.rows.Next(m + 1)) {
            const std::size_t open = TermsOf(node, m).size();
            if (open == 0) {
                empty = m;
                return -1;
            }
            if (row < 0 || open < fewest) {
                row = m;
                fewest = open;
            }
        }
        return row;
    }

    // Minterms no two of which share an open term, taken greedily fewest
    // terms first: each needs a term of its own, at least as cheap as its
    // cheapest one.
    Cost Bound(const Node& node) const
    {
        std::vector<std::pair<std::size_t, int>> order;
        for (int m = node.rows.Next(); m < exact::RowSet::kRows; m = node.rows.Next(m + 1))
            order.emplace_back(TermsOf(node, m).size(), m);
        // The order affects how tight the bound gets, not whether it holds: minterms with few
        // terms block few others.
        std::sort(order.begin(), order.end());
        std::vector<bool> used(r.primes.size(), false);
        Cost bound{0, 0};
        for (const auto& [size, m] : order) {
            const std::vector<int> open = TermsOf(node, m);
            if (std::any_of(open.begin(), open.end(), [&](int t) { return used[static_cast<std::size_t>(t)]; }))
                continue;
            // One more than a cube over n variables can have literals, so the first term looked at
            // replaces it. Visit calls Bound after BranchRow has found a term for every open
            // minterm, so `open` is not empty here.
            int cheapest = r.n + 1;
            for (const int t : open) {
                used[static_cast<std::size_t>(t)] = true;
                cheapest = std::min(cheapest, r.primes[static_cast<std::size_t>(t)].Literals());
            }
            ++bound.first;
            bound.second += cheapest;
        }
        return bound;
    }

    // The branches for `row` at `node`, each term of it in turn: the one
    // that settles most open minterms first, then the one with fewer
    // literals; each later one leaves out the terms before it.
    std::vector<RestBranch> Branch(Node node, int row)
    {
        std::vector<int> choices = TermsOf(node, row);
        const auto settles = [&](int t) {
            return (r.primes[static_cast<std::size_t>(t)].Rows(r.n) & node.rows).Count();
        };
        // Stable, so terms equal in both counts stay in ascending prime index, the order
        // SearchRest listed them in.
        std::stable_sort(choices.begin(), choices.end(), [&](int a, int b) {
            const int sa = settles(a), sb = settles(b);
            if (sa != sb)
                return sa > sb;
            return r.primes[static_cast<std::size_t>(a)].Literals() < r.primes[static_cast<std::size_t>(b)].Literals();
        });
        std::vector<RestBranch> branches;
        for (const int t : choices) {
            // Tested before a further term is tried, so a search that needs exactly `limit`
            // branches still counts as complete. Once set, `stopped` also ends the loops further
            // up, which test it before their next term.
            if (stopped || count >= limit) {
                stopped = true;
                break;
            }
            RestBranch b;
            b.term = t;
            const exact::Cube& cube = r.primes[static_cast<std::size_t>(t)];
            b.settled = cube.Rows(r.n) & node.rows;
            // Counted before Visit, so that the difference Visit takes covers the branches below
            // this one and not the branch itself.
            ++count;
            Node child = node;
            child.rows -= cube.Rows(r.n);
            child.open[static_cast<std::size_t>(t)] = false;
            child.chosen = {node.chosen.first + 1, node.chosen.second + cube.Literals()};
            Visit(child, b);
            branches.push_back(std::move(b));
            // Covers with this term belong to its own branch, so the later branches do without it
            // and no choice of terms is met twice. `node` is a copy, so the caller keeps its open
            // terms.
            node.open[static_cast<std::size_t>(t)] = false;
        }
        return branches;
    }

    // Fills in how branch `b` ended, given the node it leads to. The order of the tests matters: a
    // node without open minterms is a cover, and the bound comes last because it relies on each
    // open minterm having a term.
    void Visit(const Node& node, RestBranch& b)
    {
        if (node.rows.None()) {
            b.end = RestBranch::End::Solution;
            std::tie(b.terms, b.literals) = node.chosen;
            // `found` is needed because `best` starts at (0, 0), which no cover is below. The
            // comparison is strict, so of two covers of equal cost the first stays. The next line
            // copies the cost before this cover and must run ahead of the update.
            b.best = !found || node.chosen < best;
            std::tie(b.best_terms, b.best_literals) = best;
            if (b.best) {
                found = true;
                best = node.chosen;
            }
            return;
        }
        int empty = -1;
        const int row = BranchRow(node, empty);
        if (row < 0) {
            b.end = RestBranch::End::NoTerm;
            b.row = empty;
            return;
        }
        const Cost bound = Bound(node);
        const Cost least{node.chosen.first + bound.first, node.chosen.second + bound.second};
        // Equal cost closes the branch too, as it could only tie. With (2, 5) chosen and a bound
        // of (1, 2), `least` is (3, 7): a best of (3, 7) closes the branch, one of (3, 8) does
        // not.
        if (found && least >= best) {
            b.end = RestBranch::End::Bound;
            std::tie(b.terms, b.literals) = least;
            std::tie(b.best_terms, b.best_literals) = best;
            ++closed;
            return;
        }
        b.end = RestBranch::End::Deeper;
        b.row = row;
        const int before = count;
        const int closedBefore = closed;
        b.children = Branch(node, row);
        b.below = count - before;
        b.bound_below = closed - closedBefore;
    }
};

}  // namespace

RestSearch SearchRest(const exact::ExactResult& result, const exact::ChartState& before, int limit)
{
    RestSearch rest;
    if (before.open_rows.None())
        return rest;
    Search search{result, limit, std::vector<std::vector<int>>(exact::RowSet::kRows)};
    for (std::size_t t = 0; t < result.primes.size(); ++t) {
        const exact::RowSet rows = result.primes[t].Rows(result.n) & before.open_rows;
        for (int m = rows.Next(); m < exact::RowSet::kRows; m = rows.Next(m + 1))
            search.terms[static_cast<std::size_t>(m)].push_back(static_cast<int>(t));
    }
    Node root;
    root.rows = before.open_rows;
    root.open.resize(result.primes.size());
    // The lists above also hold primes that were struck or chosen earlier; this mask keeps TermsOf
    // from offering them.
    for (std::size_t t = 0; t < result.primes.size(); ++t)
        root.open[t] = before.open_terms.Test(static_cast<int>(t)) && !before.chosen_terms.Test(static_cast<int>(t));
    int empty = -1;
    rest.row = search.BranchRow(root, empty);
    // An open minterm without a term leaves `row` at -1, with no branches and no cover, while
    // `complete` stays true.
    if (rest.row < 0)
        return rest;
    rest.branches = search.Branch(root, rest.row);
    rest.count = search.count;
    rest.closed_by_bound = search.closed;
    rest.complete = !search.stopped;
    rest.found = search.found;
    std::tie(rest.terms, rest.literals) = search.best;
    return rest;
}

}  // namespace termwerk::pages
