// CBC's branch and cut on small covering programs, against every subset of
// the columns.

#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "exact/branch_and_cut.hpp"

namespace termwerk::exact {

using detail::BranchAndCut;
using detail::CoveringProgram;
using detail::SolveByBranchAndCut;

namespace {

// A seeded program: `rows` rows, `columns` columns, each column covering
// each row with probability 1/3 (std::mt19937's raw output only), every row
// given one column at least; costs 10 + 0..5, as a term and its literals.
CoveringProgram RandomProgram(std::uint32_t seed, int rows, int columns)
{
    std::mt19937 random(seed);
    CoveringProgram program;
    program.columns = columns;
    program.rows.resize(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c)
            if (random() % 3 == 0)
                program.rows[static_cast<std::size_t>(r)].push_back(c);
        if (program.rows[static_cast<std::size_t>(r)].empty())
            program.rows[static_cast<std::size_t>(r)].push_back(static_cast<int>(random() % columns));
    }
    for (int c = 0; c < columns; ++c)
        program.cost.push_back(10 + static_cast<std::int64_t>(random() % 6));
    return program;
}

bool Covers(const CoveringProgram& program, std::uint32_t set)
{
    for (const auto& row : program.rows) {
        bool held = false;
        for (const int c : row)
            held = held || ((set >> c) & 1U) != 0;
        if (!held)
            return false;
    }
    return program.exactly < 0 || std::popcount(set) == program.exactly;
}

std::int64_t CostOf(const CoveringProgram& program, const std::vector<int>& cover)
{
    std::int64_t cost = 0;
    for (const int c : cover)
        cost += program.cost[static_cast<std::size_t>(c)];
    return cost;
}

// The cheapest cover by trying every subset; -1 when there is none.
std::int64_t CheapestByTrial(const CoveringProgram& program)
{
    std::int64_t best = -1;
    for (std::uint32_t set = 0; set < (1U << program.columns); ++set) {
        if (!Covers(program, set))
            continue;
        std::int64_t cost = 0;
        for (int c = 0; c < program.columns; ++c)
            if ((set >> c) & 1U)
                cost += program.cost[static_cast<std::size_t>(c)];
        if (best < 0 || cost < best)
            best = cost;
    }
    return best;
}

std::uint32_t SetOf(const std::vector<int>& cover)
{
    std::uint32_t set = 0;
    for (const int c : cover)
        set |= 1U << c;
    return set;
}

// Every column: a cover whenever any exists (with `exactly` unset).
std::vector<int> AllColumns(const CoveringProgram& program)
{
    std::vector<int> all;
    for (int c = 0; c < program.columns; ++c)
        all.push_back(c);
    return all;
}

}  // namespace

TEST(BranchAndCut, FindsTheCheapestCoverFromAnyIncumbent)
{
    struct Row {
        std::uint32_t seed;
        int rows;
        int columns;
        int exactly;  // -1: any number of columns
        bool incumbent;
    };
    const Row rows[] = {
        {1, 12, 14, -1, true}, {2, 20, 16, -1, true}, {3, 20, 16, -1, false},
        {4, 16, 14, 5, false}, {5, 16, 14, 6, false}, {6, 30, 16, -1, true},
    };
    for (const Row& row : rows) {
        CoveringProgram program = RandomProgram(row.seed, row.rows, row.columns);
        program.exactly = row.exactly;
        const std::string what = "seed " + std::to_string(row.seed);
        const std::int64_t cheapest = CheapestByTrial(program);
        ASSERT_GE(cheapest, 0) << what;
        const std::vector<int> incumbent = row.incumbent ? AllColumns(program) : std::vector<int>{};
        // A caller that may stop it, and does not.
        const std::atomic<bool> stop{false};
        const BranchAndCut solved = SolveByBranchAndCut(program, incumbent, 10000, &stop);
        EXPECT_TRUE(solved.proved) << what;
        EXPECT_TRUE(Covers(program, SetOf(solved.cover))) << what;
        EXPECT_EQ(CostOf(program, solved.cover), cheapest) << what;
        EXPECT_GE(solved.nodes, 1) << what;
    }
}

// The caller's inequalities are rows of the program, "at least": column 1
// alone covers both rows, but not the inequality x0 + x2 >= 1.
TEST(BranchAndCut, InequalitiesFromTheCallerAreRowsOfTheProgram)
{
    CoveringProgram program;
    program.columns = 3;
    program.rows = {{0, 1}, {1, 2}};
    program.cost = {1, 1, 1};
    EXPECT_EQ(SolveByBranchAndCut(program, {}, 100).cover, std::vector<int>{1});
    program.cuts.push_back({{0, 2}, {1.0, 1.0}, 1.0});
    const BranchAndCut solved = SolveByBranchAndCut(program, {}, 100);
    EXPECT_TRUE(solved.proved);
    EXPECT_EQ(solved.cover.size(), 2U);
    EXPECT_TRUE(solved.cover.front() == 0 || solved.cover.back() == 2);
}

// A caller that no longer wants the answer gets the incumbent back, unproved.
TEST(BranchAndCut, StopsWhenAskedWithTheIncumbent)
{
    const CoveringProgram program = RandomProgram(6, 30, 16);
    const std::vector<int> all = AllColumns(program);
    const std::atomic<bool> stop{true};
    const BranchAndCut solved = SolveByBranchAndCut(program, all, 10000, &stop);
    EXPECT_FALSE(solved.proved);
    EXPECT_TRUE(Covers(program, SetOf(solved.cover)));
}

}  // namespace termwerk::exact
