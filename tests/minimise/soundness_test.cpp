/*
 * Checks that minimised expressions still mean the function they came from. A column of 0s and 1s
 * is run through the minimiser, the last expression of each block is taken from the report text
 * and evaluated on every row, and the result must equal the column. Small sizes are tried
 * exhaustively and larger ones with a seeded generator; one function with many prime terms is also
 * merged directly to count them.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/merge_pass.hpp"
#include "engine/row_terms.hpp"
#include "support/builders.hpp"
#include "support/check.hpp"

namespace termwerk::minimise {

namespace {

// The minimised DNF, and the KNF when the function has a 0-row, evaluated on
// every row give back the function. Returns "" or a description of the fault.
std::string CheckRoundTrip(const std::string& column)
{
    int n = 0;
    // Finds n from the length, which must be a power of two: 8 cells give n = 3.
    while ((std::size_t{1} << n) < column.size()) {
        ++n;
    }
    const RunResult run = RunColumn(column, true);
    if (column.find('1') == std::string::npos) {
        return run.report.empty() ? "" : "report for a function without 1-rows";
    }
    const std::string dnf = MinimisedAfter(run.report, "Mnimierte d");
    if (ValuesOf(n, dnf) != column) {
        return "DNF " + dnf;
    }
    // The prefix stops after the k because this heading occurs as both "konjutive" and
    // "kojuntive".
    const std::string knf = MinimisedAfter(run.report, "Mnimierte k");
    const bool hasZero = column.find('0') != std::string::npos;
    if (hasZero && ValuesOf(n, knf) != column) {
        return "KNF " + knf;
    }
    if (!hasZero && !knf.empty()) {
        return "KNF block for a function without 0-rows";
    }
    return "";
}

}  // namespace

TEST(Soundness, EveryFunctionOfUpToFourVariables)
{
    for (int n = 1; n <= 4; ++n) {
        // 2^n rows allow 2^(2^n) functions: 256 for n = 3, 65536 for n = 4. At n = 6 the shift
        // itself would overflow.
        const std::uint64_t functions = std::uint64_t{1} << (1 << n);
        for (std::uint64_t f = 0; f < functions; ++f) {
            const std::string column = ColumnOfNumber(n, f);
            const std::string fault = CheckRoundTrip(column);
            ASSERT_EQ(fault, "") << "n=" << n << " column " << column;
        }
    }
}

TEST(Soundness, SeededRandomFunctionsOfFiveToEightVariables)
{
    const unsigned seed = 20261215;
    std::mt19937 rng(seed);
    const double densities[] = {0.1, 0.5, 0.9};
    for (int n = 5; n <= 8; ++n) {
        for (int i = 0; i < 150; ++i) {
            // The densities take turns, 50 columns each per n. All columns draw from one
            // generator, so each depends on the draws before it.
            const std::string column = RandomColumn(rng, n, densities[i % 3]);
            const std::string fault = CheckRoundTrip(column);
            ASSERT_EQ(fault, "") << "seed " << seed << " n=" << n << " #" << i << " column " << column;
        }
    }
}

TEST(Soundness, LargestKnownFunctionIsReportedWhole)
{
    // 576 prime terms: longer than any fixed expression buffer would hold.
    const std::string column = SymmetricColumn();
    EXPECT_EQ(CheckRoundTrip(column), "");
    engine::TermTable ones;
    for (std::size_t v = 0; v < column.size(); ++v) {
        if (column[v] == '1') {
            ones.push_back(engine::RowTerm(8, static_cast<int>(v)));
        }
    }
    engine::MergeTables tables;
    EXPECT_EQ(engine::MergeUntilStable(ones, static_cast<int>(ones.size()), tables), 576);
}

}  // namespace termwerk::minimise
