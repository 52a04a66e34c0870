#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <random>

#include "exact/sparse_cover.hpp"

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

// Cuts from any rows are valid, so a proved cover is a cheapest one whatever
// the groups: random small charts against every set of columns.
TEST(SparseCover, ProvedCoversAreTheCheapest)
{
    std::mt19937 random(20);
    int proved = 0;
    for (int trial = 0; trial < 400; ++trial) {
        // Half with costs like a hazard-free chart's (a term outweighs all
        // literals), where the tableau's cuts carry large coefficients.
        const SparseChart chart = RandomChart(random, trial % 2 == 0 ? 4 : 4096);
        const SparseSolution solution = SolveSparseChart(chart, 1000);
        const std::int64_t cheapest = CostOf(chart, CheapestCovers(chart).front());
        ASSERT_FALSE(solution.cover.empty()) << "trial " << trial;
        std::int64_t cost = 0;
        for (const int c : solution.cover)
            cost += chart.cost[static_cast<std::size_t>(c)];
        EXPECT_EQ(solution.cost, cost) << "trial " << trial;
        for (const auto& row : chart.rows)
            EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](int c) {
                return std::find(solution.cover.begin(), solution.cover.end(), c) != solution.cover.end();
            })) << "trial " << trial;
        EXPECT_LE(solution.bound, cheapest) << "trial " << trial;
        EXPECT_GE(solution.cost, cheapest) << "trial " << trial;
        if (solution.proved) {
            ++proved;
            EXPECT_EQ(solution.cost, cheapest) << "trial " << trial;
        }
    }
    // Most of these charts are proved: the test compares real proofs.
    EXPECT_GT(proved, 200);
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
