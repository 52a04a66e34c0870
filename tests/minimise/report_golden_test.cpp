/*
 * Compares the minimiser's text output with expected lines. The first tests build a table from a
 * list of 1-rows or a column string, run it and compare the returned list and report; later ones
 * drive window objects directly to watch the status, to run two windows in turn or to claim a
 * wrong variable count. A report is a block of five lines, two pairs of heading and expression and
 * a separator, followed by a second such block when the KNF is asked for and the function has a
 * 0-row. A function without 1-rows gives no report.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "support/builders.hpp"
#include "support/examples.hpp"

namespace termwerk::minimise {

namespace {

using Lines = std::vector<std::string>;

// Parentheses pick the constructor that repeats '-' 161 times; braces would be read as a list of
// two characters.
const std::string kSep(161, '-');

}  // namespace

TEST(ReportGolden, ThreeVariablesWithKnf)
{
    // The first letter is the highest bit of the row number and a capital means 1, so row 6 = 110
    // is ABc. A clause flips the case, as it must be 0 on its row: row 3 = 011 gives (A+b+c).
    const RunResult run = RunOnes(3, {0, 1, 2, 6}, true);
    EXPECT_EQ(run.list, (Lines{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc", "  6 = hex 06: ABc"}));
    EXPECT_EQ(run.report, (Lines{
                              "Disjuktive Normalform (ODER-Normalform):",
                              "Q =  (a*b*c) + (a*b*C) + (a*B*c) + (A*B*c)",
                              "Mnimierte disjuktive Normalform:",
                              "Q = (a*b)+(B*c)",
                              kSep,
                              "Kojuktive Normalform (UND-Normalform):",
                              "Q = (A+b+c) * (a+B+C) * (a+B+c) * (a+b+c)",
                              "Mnimierte konjutive Normalform:",
                              "Q = (b+c)*(a+B)",
                              kSep,
                          }));
}

TEST(ReportGolden, WholeReports)
{
    struct Case {
        const char* name;
        std::string column;  // '.' leaves the cell empty
        bool knf;
        Lines report;
    };
    // The column's length sets the variable count, four cells for two variables. In the last case
    // rows 0 and 3 make the DNF, the empty row 2 gives the KNF its single clause (a+B), and row 1
    // with its x appears in neither.
    const Case cases[] = {
        {"constant one, KNF asked for but no 0-row",
         "1111",
         true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (a*B) + (A*b) + (A*B)",
          "Mnimierte disjuktive Normalform:", "Q = 1", kSep}},
        {"nothing to drop: the KNF keeps its other heading",
         "1100",
         true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (a*B)", "Mnimierte disjuktive Normalform:", "Q = a",
          kSep, "Kojuktive Normalform (UND-Normalform):", "Q = (a+B) * (a+b)",
          "Mnimierte kojuntive Normalform:", "Q = a", kSep}},
        {"one variable",
         "01",
         false,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (A)", "Mnimierte disjuktive Normalform:", "Q = A", kSep}},
        {"an empty cell becomes 0, any other text is in neither list",
         "1x.1",
         true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (A*B)",
          "Mnimierte disjuktive Normalform:", "Q = (a*b)+(A*B)", kSep,
          "Kojuktive Normalform (UND-Normalform):", "Q = (a+B)", "Mnimierte kojuntive Normalform:", "Q = (a+B)", kSep}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunColumn(c.column, c.knf).report, c.report) << c.name;
    }
}

TEST(ReportGolden, EmptyColumnBecomesZerosAndReportsNothing)
{
    // The KNF is asked for and all eight rows are 0-rows, yet without a 1-row there is no KNF
    // block either.
    const RunResult run = RunColumn("........", true);
    EXPECT_EQ(run.column, Lines(8, "0"));
    EXPECT_TRUE(run.list.empty());
    EXPECT_TRUE(run.report.empty());
}

TEST(ReportGolden, StatusShowsBusyThenIdle)
{
    MemoryWindow window(2, false);
    window.SetOutput(0, "1");
    RunMinimise(window);
    EXPECT_EQ(window.statusHistory, (Lines{"Bitte warten!", "Warte auf Arbeit!"}));

    // No 1-row means no report, but the status must still return to idle.
    MemoryWindow empty(2, false);
    RunMinimise(empty);
    EXPECT_EQ(empty.statusHistory, (Lines{"Bitte warten!", "Warte auf Arbeit!"}));
}

// The six built-in examples: the lines that end each block.
TEST(ReportGolden, ExampleFunctions)
{
    for (const ExampleFunction& e : Examples()) {
        SCOPED_TRACE(e.caption);
        const Lines report = RunOnes(e.n, e.ones, true).report;
        // Fatal on purpose: the iterator ranges below would run past the end of a shorter report.
        ASSERT_GE(report.size(), 5u);
        EXPECT_EQ(Lines(report.begin() + 2, report.begin() + 4), (Lines{"Mnimierte disjuktive Normalform:", e.dnf}));
        if (e.knfEnd.empty()) {
            EXPECT_EQ(report.size(), 5u);
        } else {
            ASSERT_EQ(report.size(), 10u);
            // The heading is compared along with the expression, since the minimised KNF has two
            // different headings.
            EXPECT_EQ(Lines(report.begin() + 7, report.begin() + 9), e.knfEnd);
        }
        // Asking for the KNF may only append: without it the report is the same first block.
        EXPECT_EQ(RunOnes(e.n, e.ones, false).report, Lines(report.begin(), report.begin() + 5));
    }
}

// Each run makes the row terms of its own table: another window created in
// between (which once rebuilt shared row terms) changes nothing.
TEST(ReportGolden, AnotherWindowDoesNotChangeTheRowTerms)
{
    MemoryWindow three(3, true);
    three.SetOutput(0, "1");
    MemoryWindow four(4, true);
    four.SetOutput(15, "1");
    // The second round runs the first window again after the other one has run. Its size of 10
    // then also shows that a run replaces the old lines instead of adding to them.
    for (int round = 0; round < 2; ++round) {
        RunMinimise(three);
        EXPECT_EQ(three.listLines, (Lines{"  0 = hex 00: abc"}));
        ASSERT_EQ(three.reportLines.size(), 10u);
        EXPECT_EQ(three.reportLines[1], "Q =  (a*b*c)");
        EXPECT_EQ(three.reportLines[3], "Q = (a*b*c)");
        // The seven 0-rows shrink to three clauses of one literal, written without brackets and
        // last letter first.
        EXPECT_EQ(three.reportLines[8], "Q = c*b*a");
        RunMinimise(four);
        EXPECT_EQ(four.listLines, (Lines{" 15 = hex 0F: ABCD"}));
    }
}

namespace {

// A window whose grid has another shape than its variable count says.
class MisfitWindow : public MemoryWindow {
public:
    MisfitWindow(int gridVariables, int claimed) : MemoryWindow(gridVariables, false), claimed_(claimed) {}
    // Overrides the count only; the cells stay those the base class built for gridVariables.
    int VariableCount() const override { return claimed_; }

private:
    int claimed_;
};

}  // namespace

TEST(ReportGolden, GridThatDoesNotFitTheCountIsRefused)
{
    // The claims are too high, too low, zero and nine.
    for (const auto& [grid, claimed] : {std::pair{3, 4}, std::pair{4, 3}, std::pair{2, 0}, std::pair{8, 9}}) {
        MisfitWindow window(grid, claimed);
        // With a 1-row present, the empty list and report below come from the refusal, not from a
        // function that has nothing to report.
        window.SetOutput(0, "1");
        EXPECT_THROW(RunMinimise(window), std::logic_error) << grid << " vs " << claimed;
        EXPECT_TRUE(window.listLines.empty());
        EXPECT_TRUE(window.reportLines.empty());
    }
}

}  // namespace termwerk::minimise
