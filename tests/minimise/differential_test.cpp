// The fast merge pass and the one-sweep reduction against the step-by-step
// algorithms, on whole functions: every pass's table, and the reduced
// expression with whether anything was dropped (which picks the heading).

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "reference/evaluate.hpp"
#include "engine/merge_pass.hpp"
#include "engine/reduce.hpp"
#include "engine/row_terms.hpp"
#include "reference/reference.hpp"
#include "support/builders.hpp"

namespace termwerk::minimise {

namespace {

std::string Show(const engine::TermTable& table)
{
    std::ostringstream out;
    for (const engine::Term& term : table) {
        out << '[' << term << ']';
    }
    return out.str();
}

// Merges both ways pass by pass; returns "" or where they part.
std::string CompareMerge(engine::TermTable table, engine::TermTable& primes)
{
    engine::TermTable reference = table;
    int count = static_cast<int>(table.size());
    engine::MergeTables tables;
    for (int pass = 1;; ++pass) {
        const engine::MergeResult fast = engine::MergePass(table, count, tables);
        const engine::MergeResult slow = ReferenceMergePass(reference, count);
        if (table != reference || fast.count != slow.count || fast.changed != slow.changed) {
            return "pass " + std::to_string(pass) + ": " + Show(table) + " vs " + Show(reference);
        }
        count = fast.count;
        if (!fast.changed) {
            primes = table;
            return "";
        }
    }
}

// Reduces both ways; returns "" or where they part.
std::string CompareReduction(int n, const engine::TermTable& primes, bool clause)
{
    const int count = static_cast<int>(primes.size());
    const std::vector<bool> fast = engine::ReduceTerms(primes, count, n, clause);
    const std::vector<bool> slow = ReferenceReduceTerms(primes, count, n, clause);
    if (fast != slow) {
        std::string kept;
        for (std::size_t i = 0; i < fast.size(); ++i) {
            kept += std::string(fast[i] ? "+" : "-") + (slow[i] ? "+" : "-");
        }
        return "reducing " + Show(primes) + ": kept fast/slow " + kept;
    }
    return "";
}

// One side of a function: its terms merged both ways, then the merged terms
// reduced both ways.
std::string CompareSide(int n, const engine::TermTable& terms, bool clause)
{
    if (terms.empty()) {
        return "";
    }
    engine::TermTable primes;
    if (std::string fault = CompareMerge(terms, primes); !fault.empty()) {
        return "merge " + fault;
    }
    return CompareReduction(n, primes, clause);
}

std::string CompareFunction(int n, const std::string& column)
{
    engine::TermTable ones;
    engine::TermTable zeros;
    for (std::size_t v = 0; v < column.size(); ++v) {
        engine::Term term = engine::RowTerm(n, static_cast<int>(v));
        if (column[v] == '1') {
            ones.push_back(term);
        } else {
            engine::SwapCase(term);
            zeros.push_back(term);
        }
    }
    if (std::string fault = CompareSide(n, ones, false); !fault.empty()) {
        return "DNF " + fault;
    }
    if (std::string fault = CompareSide(n, zeros, true); !fault.empty()) {
        return "KNF " + fault;
    }
    return "";
}

}  // namespace

// Whole reports and lists through the same run, once with each pair of steps.
TEST(Differential, WholeReportsMatchTheStepByStepRun)
{
    const MinimiseSteps reference{ReferenceMergeUntilStable, ReferenceReduceTerms};
    const unsigned seed = 4710;
    std::mt19937 rng(seed);
    for (int i = 0; i < 300; ++i) {
        const int n = 1 + i % 6;
        const std::string column = RandomColumn(rng, n, 0.5);
        const RunResult fast = RunColumn(column, true);
        const RunResult slow = RunColumn(column, true, reference);
        ASSERT_EQ(fast.report, slow.report) << "seed " << seed << " #" << i << " column " << column;
        ASSERT_EQ(fast.list, slow.list) << "seed " << seed << " #" << i << " column " << column;
    }
}

TEST(Differential, EveryFunctionOfUpToThreeVariables)
{
    for (int n = 1; n <= 3; ++n) {
        for (std::uint64_t f = 0; f < (std::uint64_t{1} << (1 << n)); ++f) {
            const std::string column = ColumnOfNumber(n, f);
            ASSERT_EQ(CompareFunction(n, column), "") << "column " << column;
        }
    }
}

// Seeded random functions; the step-by-step reduction costs operands^2 *
// rows * length and the literal merge pass count^2, so the larger tables get
// fewer functions, mostly sparse or dense ones (one of the two sides of such
// a function is always large).
struct Batch {
    int n;
    int functions;
    std::vector<double> densities;
};

void CompareBatch(const Batch& batch, unsigned seed)
{
    std::mt19937 rng(seed);
    for (int i = 0; i < batch.functions; ++i) {
        const double density = batch.densities[static_cast<std::size_t>(i) % batch.densities.size()];
        const std::string column = RandomColumn(rng, batch.n, density);
        ASSERT_EQ(CompareFunction(batch.n, column), "")
            << "seed " << seed << " n=" << batch.n << " #" << i << " column " << column;
    }
}

TEST(Differential, SeededRandomFunctionsOfFourAndFiveVariables)
{
    CompareBatch({4, 1500, {0.2, 0.5, 0.8}}, 4711);
    CompareBatch({5, 1000, {0.2, 0.5, 0.8}}, 4712);
}

TEST(Differential, SeededRandomFunctionsOfSixVariables) { CompareBatch({6, 300, {0.1, 0.3, 0.5, 0.7, 0.9}}, 4713); }

TEST(Differential, SeededRandomFunctionsOfSevenVariables) { CompareBatch({7, 60, {0.05, 0.1, 0.5, 0.9, 0.95}}, 4714); }

TEST(Differential, SeededRandomFunctionsOfEightVariables)
{
    CompareBatch({8, 14, {0.03, 0.06, 0.94, 0.97, 0.03, 0.97, 0.5}}, 4715);
}

}  // namespace termwerk::minimise
