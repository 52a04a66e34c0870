/*
 * Checks the chart reduction against a plain fixpoint loop that serves as the reference. Each
 * seeded random function becomes a covering problem, and a few random column decisions turn its
 * root chart into a node like those inside a search. Copies of that node go through both
 * reductions, once per dominance, and must agree on feasibility and, where feasible, on the whole
 * remaining chart.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "exact/cover.hpp"
#include "exact/primes.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

using detail::Chart;
using detail::ChartOfPrimes;
using detail::ChooseEssentials;
using detail::CoverProblem;
using detail::Dominance;
using detail::DropDominatedColumns;
using detail::DropDominatedRows;
using detail::PrimeCubes;
using detail::Reduce;
using detail::RootChart;

namespace {

// The reduction run literally: every pass in every round, until a round
// changes nothing. Reduce skips passes it can show find nothing; it must
// end on the same chart.
bool ReduceEveryPass(const CoverProblem& problem, Chart& chart, Dominance dominance)
{
    for (;;) {
        bool infeasible = false;
        bool changed = ChooseEssentials(problem, chart, infeasible, nullptr);
        // The chart is left half reduced here, so after false only the verdict is meaningful.
        if (infeasible)
            return false;
        if (chart.open_rows.None())
            return true;
        // The compound assignment doesn't short-circuit, so both drops run even when essentials
        // already changed the chart.
        changed |= DropDominatedRows(problem, chart, nullptr);
        changed |= DropDominatedColumns(problem, chart, dominance, nullptr);
        if (!changed)
            return true;
    }
}

}  // namespace

// Charts as the search meets them: the prime chart of a random function,
// some columns chosen and some closed by a seeded hand, then reduced both
// ways with both dominances.
TEST(Reduce, EndsWhereEveryPassRunToTheEndEnds)
{
    struct Case {
        int n;
        double free_share;
    };
    // Five cases with 40 seeds and two dominances give up to 400 comparisons.
    for (const Case& c : {Case{5, 0.0}, Case{6, 0.2}, Case{7, 0.0}, Case{8, 0.1}, Case{8, 0.4}}) {
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            const TruthFunction f = RandomFunction(c.n, seed, c.free_share);
            const RowSet all = RowSet::All(c.n);
            const RowSet on = f.ones & all;
            // Primes may extend over free rows, but only the on-rows need covering.
            const CoverProblem problem = ChartOfPrimes(PrimeCubes(c.n, on | (f.free & all)), on, c.n);
            std::mt19937 pick(seed);
            Chart node = RootChart(problem);
            const auto columns = static_cast<int>(problem.columns.size());
            // Without columns the modulo below would divide by zero.
            for (int k = 0; k < 3 && columns > 0; ++k) {
                const int column = static_cast<int>(pick() % static_cast<std::uint32_t>(columns));
                // An odd draw takes the column and removes the rows it covers; an even one only
                // closes it, which can leave a row uncoverable and so reach the infeasible path.
                if ((pick() & 1U) != 0) {
                    node.chosen.push_back(column);
                    node.cost += problem.cost[static_cast<std::size_t>(column)];
                    node.open_rows -= problem.columns[static_cast<std::size_t>(column)];
                }
                node.Close(column);
            }
            for (const Dominance dominance : {Dominance::Optimum, Dominance::EveryMinimum}) {
                const std::string what = "n " + std::to_string(c.n) + " seed " + std::to_string(seed) +
                                         (dominance == Dominance::Optimum ? " optimum" : " every minimum");
                Chart fast = node;
                Chart literal = node;
                const bool fastFeasible = Reduce(problem, fast, dominance, nullptr);
                ASSERT_EQ(fastFeasible, ReduceEveryPass(problem, literal, dominance)) << what;
                if (!fastFeasible)
                    continue;
                EXPECT_EQ(fast.open_rows, literal.open_rows) << what;
                EXPECT_TRUE(fast.open_columns == literal.open_columns) << what;
                // Compared as a sequence, so the order of choice must match too.
                EXPECT_EQ(fast.chosen, literal.chosen) << what;
                EXPECT_EQ(fast.cost, literal.cost) << what;
            }
        }
    }
}

}  // namespace termwerk::exact
