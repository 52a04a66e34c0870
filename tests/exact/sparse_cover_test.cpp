#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>
#include <string>

#include "exact/sparse_cover.hpp"

namespace termwerk::exact {

using detail::CountByExchanges;
using detail::FewerColumns;
using detail::kCutGroupRows;
using detail::SolveSparseChart;
using detail::SparseChart;
using detail::SparseCount;
using detail::SparseSolution;

namespace {

// Columns {i, i+1 mod 5} over rows offset .. offset + 4: five rows on a
// cycle, each column covering two neighbours.
void AddFiveCycle(SparseChart& chart, int offset)
{
    for (int i = 0; i < 5; ++i) {
        chart.rows.emplace_back();
        chart.cost.push_back(1);
    }
    for (int i = 0; i < 5; ++i) {
        const int column = chart.columns++;
        chart.rows[static_cast<std::size_t>(offset + i)].push_back(column);
        chart.rows[static_cast<std::size_t>(offset + (i + 1) % 5)].push_back(column);
    }
    chart.groups.push_back({offset, offset + 1, offset + 2, offset + 3, offset + 4});
}

std::int64_t CostOf(const SparseChart& chart, std::uint32_t set)
{
    std::int64_t cost = 0;
    for (int c = 0; c < chart.columns; ++c)
        if ((set >> c) & 1U)
            cost += chart.cost[static_cast<std::size_t>(c)];
    return cost;
}

// Every cheapest cover, as a set of columns, by trying every set.
std::vector<std::uint32_t> CheapestCovers(const SparseChart& chart)
{
    std::vector<std::uint32_t> cheapest;
    std::int64_t best = -1;
    for (std::uint32_t set = 0; set < (1U << chart.columns); ++set) {
        bool covers = true;
        for (const auto& row : chart.rows)
            covers = covers && std::any_of(row.begin(), row.end(), [&](int c) { return ((set >> c) & 1U) != 0; });
        if (!covers)
            continue;
        const std::int64_t cost = CostOf(chart, set);
        if (best < 0 || cost < best) {
            best = cost;
            cheapest.clear();
        }
        if (cost == best)
            cheapest.push_back(set);
    }
    return cheapest;
}

// A random chart of 6 to 12 columns and 5 to 14 rows, each column in about
// a third of the rows, with three random groups of rows.
SparseChart RandomChart(std::mt19937& random, std::int64_t term)
{
    SparseChart chart;
    chart.columns = 6 + static_cast<int>(random() % 7);
    for (int c = 0; c < chart.columns; ++c)
        chart.cost.push_back(term + static_cast<std::int64_t>(random() % 3));
    const int rows = 5 + static_cast<int>(random() % 10);
    for (int r = 0; r < rows; ++r) {
        std::vector<int> columns;
        for (int c = 0; c < chart.columns; ++c)
            if (random() % 3 == 0)
                columns.push_back(c);
        if (columns.empty())
            columns.push_back(static_cast<int>(random() % static_cast<unsigned>(chart.columns)));
        chart.rows.push_back(columns);
    }
    for (int g = 0; g < 3; ++g) {
        std::vector<int> group;
        for (int r = 0; r < rows && static_cast<int>(group.size()) < kCutGroupRows; ++r)
            if (random() % 2 == 0)
                group.push_back(r);
        chart.groups.push_back(group);
    }
    return chart;
}

}  // namespace

TEST(SparseCover, CutsProveWhatTheRelaxationAloneCannot)
{
    // Two five-cycles: the relaxation takes every column at 1/2 (5 in all),
    // a cover needs 3 per cycle. Rounding the relaxation up gives 5; a cut
    // per cycle gives 6, drawn from the cycle's rows where they are a group
    // and from the tableau (Gomory's) where they are not.
    SparseChart grouped;
    AddFiveCycle(grouped, 0);
    AddFiveCycle(grouped, 5);
    SparseChart ungrouped = grouped;
    ungrouped.groups.clear();

    for (const SparseChart* chart : {&grouped, &ungrouped}) {
        SCOPED_TRACE(chart->groups.empty() ? "without groups" : "with groups");
        const SparseSolution solution = SolveSparseChart(*chart, 1000);
        EXPECT_TRUE(solution.proved);
        EXPECT_EQ(solution.bound, 6);
        EXPECT_EQ(solution.cost, 6);
        EXPECT_EQ(solution.cover.size(), 6U);
    }
}

// A chart of 10 to 16 columns (an even number) that the dihedral maps
// c -> c + 2 and c -> -c (mod the columns) take onto itself: the images of
// three random rows, columns of even and odd index costing `term` and
// `term` + 1. Its symmetries are those two maps.
SparseChart SymmetricChart(std::mt19937& random, std::int64_t term)
{
    SparseChart chart;
    const int m = 10 + 2 * static_cast<int>(random() % 4);
    chart.columns = m;
    for (int c = 0; c < m; ++c)
        chart.cost.push_back(term + c % 2);
    std::vector<std::vector<int>> rows;
    for (int r = 0; r < 3; ++r) {
        std::vector<int> seed;
        for (int c = 0; c < m; ++c)
            if (random() % 3 == 0)
                seed.push_back(c);
        if (seed.empty())
            seed.push_back(static_cast<int>(random() % static_cast<unsigned>(m)));
        for (int shift = 0; shift < m; shift += 2)
            for (const int sign : {1, -1}) {
                std::vector<int> image;
                for (const int c : seed)
                    image.push_back(((sign * c + shift) % m + m) % m);
                std::sort(image.begin(), image.end());
                rows.push_back(image);
            }
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    chart.rows = rows;
    std::vector<int> turn(static_cast<std::size_t>(m)), mirror(static_cast<std::size_t>(m));
    for (int c = 0; c < m; ++c) {
        turn[static_cast<std::size_t>(c)] = (c + 2) % m;
        mirror[static_cast<std::size_t>(c)] = (m - c) % m;
    }
    chart.symmetries = {turn, mirror};
    return chart;
}

// Checks the solution of `chart` against every set of columns; true when
// it is proved.
bool ExpectCheapest(const SparseChart& chart, const SparseSolution& solution)
{
    const std::int64_t cheapest = CostOf(chart, CheapestCovers(chart).front());
    EXPECT_FALSE(solution.cover.empty());
    std::int64_t cost = 0;
    for (const int c : solution.cover)
        cost += chart.cost[static_cast<std::size_t>(c)];
    EXPECT_EQ(solution.cost, cost);
    for (const auto& row : chart.rows)
        EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](int c) {
            return std::find(solution.cover.begin(), solution.cover.end(), c) != solution.cover.end();
        }));
    EXPECT_LE(solution.bound, cheapest);
    EXPECT_GE(solution.cost, cheapest);
    if (solution.proved) {
        EXPECT_EQ(solution.cost, cheapest);
    }
    return solution.proved;
}

// Cuts from any rows are valid, so a proved cover is a cheapest one whatever
// the groups: small charts against every set of columns, each of which the
// search settles. Half have costs like a hazard-free chart's (a column
// outweighs all differences in cost), where the tableau's cuts carry large
// coefficients and the search counts columns first; the others are searched
// by their costs at once. On the charts with symmetries the search leaves
// whole orbits of columns out at once, which may only ever skip covers as
// cheap as one it sees.
TEST(SparseCover, ProvedCoversAreTheCheapest)
{
    struct Kind {
        const char* name;
        SparseChart (*make)(std::mt19937&, std::int64_t);
        unsigned seed;
        int trials;
        std::int64_t small_term;
    };
    for (const Kind& kind : {Kind{"random", RandomChart, 20, 400, 4}, Kind{"symmetric", SymmetricChart, 21, 200, 3}}) {
        std::mt19937 random(kind.seed);
        for (int trial = 0; trial < kind.trials; ++trial) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(trial));
            const SparseChart chart = kind.make(random, trial % 2 == 0 ? kind.small_term : 4096);
            EXPECT_TRUE(ExpectCheapest(chart, SolveSparseChart(chart, 1000)));
        }
    }
}

// With no work allowed the answer is still a cover, the greedy one,
// unproved; with work it is never dearer.
TEST(SparseCover, WithoutWorkTheGreedyCoverStands)
{
    std::mt19937 random(24);
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        const SparseChart chart = RandomChart(random, trial % 2 == 0 ? 4 : 4096);
        const SparseSolution greedy = SolveSparseChart(chart, 0);
        EXPECT_FALSE(ExpectCheapest(chart, greedy));
        EXPECT_LE(SolveSparseChart(chart, 1000).cost, greedy.cost);
    }
}

// The local search from the cover of every column reaches the fewest
// columns, checked against every set of columns; what it returns is always
// a cover.
TEST(SparseCover, LocalSearchReachesTheFewestColumns)
{
    struct Kind {
        const char* name;
        SparseChart (*make)(std::mt19937&, std::int64_t);
        unsigned seed;
    };
    for (const Kind& kind : {Kind{"random", RandomChart, 22}, Kind{"symmetric", SymmetricChart, 23}}) {
        std::mt19937 random(kind.seed);
        for (int trial = 0; trial < 200; ++trial) {
            SCOPED_TRACE(std::string(kind.name) + " " + std::to_string(trial));
            const SparseChart chart = kind.make(random, 1);
            int fewest = chart.columns;
            for (std::uint32_t set = 0; set < (1U << chart.columns); ++set) {
                const bool covers = std::all_of(chart.rows.begin(), chart.rows.end(), [&](const auto& row) {
                    return std::any_of(row.begin(), row.end(), [&](int c) { return ((set >> c) & 1U) != 0; });
                });
                if (covers)
                    fewest = std::min(fewest, std::popcount(set));
            }
            std::vector<int> every(static_cast<std::size_t>(chart.columns));
            for (int c = 0; c < chart.columns; ++c)
                every[static_cast<std::size_t>(c)] = c;
            const std::vector<int> walked = FewerColumns(chart, every, 0, 2000);
            EXPECT_EQ(static_cast<int>(walked.size()), fewest);
            for (const auto& row : chart.rows)
                EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](int c) {
                    return std::find(walked.begin(), walked.end(), c) != walked.end();
                }));
        }
    }
}

// Exchanges keep a cover cheapest, so the walk never counts more cheapest
// covers than there are, and "more" is only said where there are more.
TEST(SparseCover, ExchangesCountOnlyCheapestCovers)
{
    std::mt19937 random(21);
    int more = 0;
    int walked = 0;
    for (int trial = 0; trial < 300; ++trial) {
        // Two costs only, so that cheapest covers are many and an exchange
        // can still make a cover dearer.
        SparseChart chart = RandomChart(random, 1);
        for (std::int64_t& cost : chart.cost)
            cost = 2 + cost % 2;
        const std::vector<std::uint32_t> cheapest = CheapestCovers(chart);
        ASSERT_FALSE(cheapest.empty());
        std::vector<int> start;
        for (int c = 0; c < chart.columns; ++c)
            if ((cheapest.front() >> c) & 1U)
                start.push_back(c);
        const int limit = 3;
        const SparseCount count = CountByExchanges(chart, start, limit);
        EXPECT_GE(count.count, 1) << "trial " << trial;
        EXPECT_LE(count.count, static_cast<int>(cheapest.size())) << "trial " << trial;
        if (count.more) {
            EXPECT_GT(cheapest.size(), static_cast<std::size_t>(limit)) << "trial " << trial;
        }
        more += count.more ? 1 : 0;
        walked += count.count > 1 ? 1 : 0;
    }
    // The walk really moves, and often passes the limit.
    EXPECT_GT(walked, 50);
    EXPECT_GT(more, 20);
}

}  // namespace termwerk::exact
