/*
 * Drives a test window through the example and random function generators and checks its table,
 * output column and report lines. A window keeps its state from one click to the next, so its
 * counters add up over a loop. The random tests use fixed seeds, which makes a failing draw
 * repeatable, and the long one compares each report with a separate run of the same column.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "generators/examples.hpp"
#include "generators/random_function.hpp"
#include "generators/random_source.hpp"
#include "support/builders.hpp"
#include "support/check.hpp"
#include "support/examples.hpp"
#include "support/table_window.hpp"

namespace termwerk::generators {

namespace {

using Lines = std::vector<std::string>;

}  // namespace

TEST(Examples, CycleThroughAllSixAndStartOver)
{
    for (const bool knf : {false, true}) {
        int ExampleIndex = 0;
        TableWindow window(3, knf);
        for (int click = 0; click < 7; ++click) {
            // Seven clicks over six examples: click 6 gives index 0 again, so the last click must
            // show the first example, and the stored index ends at 1.
            const ExampleFunction& e = Examples().at(static_cast<std::size_t>(click % 6));
            ShowNextExample(window, ExampleIndex);
            SCOPED_TRACE(std::string(e.caption) + (knf ? " with KNF" : ""));
            EXPECT_EQ(window.caption, e.caption);
            EXPECT_EQ(window.Table().VariableCount(), e.n);
            EXPECT_EQ(window.Column(), ColumnOf(e.n, e.ones));
            const Lines& report = window.Table().reportLines;
            ASSERT_GE(report.size(), 5u);
            EXPECT_EQ(report[3], e.dnf);
            // The KNF block adds five lines to the first five, and its expected end stands in
            // report[7] and report[8]. An example with an empty knfEnd gets no block even with KNF
            // on.
            const bool knfBlock = knf && !e.knfEnd.empty();
            ASSERT_EQ(report.size(), knfBlock ? 10u : 5u);
            if (knfBlock) {
                EXPECT_EQ(Lines(report.begin() + 7, report.begin() + 9), e.knfEnd);
            }
            EXPECT_EQ(window.minimiseClicks, click + 1);
            EXPECT_EQ(window.repaints, click + 1);
        }
        EXPECT_EQ(ExampleIndex, 1);
    }
}

TEST(Examples, SameCountKeepsTheTable)
{
    int ExampleIndex = 0;
    TableWindow window(2, false);
    window.SetCellText(3, 3, "1");  // the user's ones in rows 3 and 4
    window.SetCellText(3, 4, "1");
    ShowNextExample(window, ExampleIndex);
    EXPECT_EQ(window.rebuilds, 0);
    EXPECT_EQ(window.Column(), "1111");
    EXPECT_EQ(window.Table().reportLines.at(3), "Q = 1");

    ShowNextExample(window, ExampleIndex);  // example 2: same count, every row set anyway
    EXPECT_EQ(window.rebuilds, 0);
    EXPECT_EQ(window.caption, "Beispiel:2");
    EXPECT_EQ(window.Table().reportLines.at(3), "Q = 1");

    ShowNextExample(window, ExampleIndex);  // example 3: three variables, a fresh table
    EXPECT_EQ(window.rebuilds, 1);
    EXPECT_EQ(window.Column(), "11100010");
}

TEST(RandomFunction, SeededDrawsGiveSmallNonZeroFunctionsReportedLikeTheEngine)
{
    const unsigned seed = 1234;
    RandomSource random;
    random.Reseed(seed);
    // Indexed by the variable count, 1 to 6, so slot 0 stays unused. The range checks on n must
    // come before the increment.
    std::vector<int> seen(7, 0);
    TableWindow window(3, true);
    for (int i = 0; i < 500; ++i) {
        ShowRandomFunction(window, random);
        const int n = window.Table().VariableCount();
        const std::string column = window.Column();
        SCOPED_TRACE("seed " + std::to_string(seed) + " draw " + std::to_string(i) + " column " + column);
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 6);
        ++seen[static_cast<std::size_t>(n)];
        ASSERT_EQ(column.size(), std::size_t{1} << n);
        ASSERT_EQ(column.find_first_not_of("01"), std::string::npos);
        ASSERT_NE(column.find('1'), std::string::npos);
        EXPECT_EQ(window.minimiseClicks, i + 1);

        const Lines report = window.Table().reportLines;
        const Lines list = window.Table().listLines;
        // The flag has to match the KNF setting of the window above, or the two reports would not
        // be comparable.
        const RunResult engine = RunColumn(column, true);
        ASSERT_EQ(report, engine.report);
        ASSERT_EQ(list, engine.list);
    }
    for (int n = 1; n <= 6; ++n) {
        EXPECT_GT(seen[static_cast<std::size_t>(n)], 0) << "never drew " << n << " variables";
    }
}

TEST(RandomFunction, AllZeroDrawGetsOneRowSet)
{
    // Search for a seed whose draws for the output column are all even, so
    // the fallback row must be set.
    for (unsigned seed = 0; seed < 200000; ++seed) {
        RandomSource random;
        random.Reseed(seed);
        unsigned n = 0;
        // Repeats the draws in the order this test expects of ShowRandomFunction: a count of 0 is
        // drawn again, then each row takes one draw. If that order changes, the seed found here no
        // longer leads to the fallback row.
        while (n < 1) {
            n = random.Draw() % 7;
        }
        bool allZero = true;
        for (unsigned r = 0; r < (1u << n) && allZero; ++r) {
            allZero = random.Draw() % 2 == 0;
        }
        if (!allZero) {
            continue;
        }
        // The search has used up draws, so the seed is set again to replay the same sequence from
        // its start.
        random.Reseed(seed);
        TableWindow window(3, false);
        ShowRandomFunction(window, random);
        const std::string column = window.Column();
        EXPECT_EQ(std::count(column.begin(), column.end(), '1'), 1) << "seed " << seed << " " << column;
        return;
    }
    FAIL() << "no seed with an all-zero column below 200000";
}

}  // namespace termwerk::generators
