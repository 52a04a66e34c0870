#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/builders.hpp"

namespace {

using Lines = std::vector<std::string>;

const std::string kSep(161, '-');

}  // namespace

TEST(ReportGolden, ThreeVariablesWithKnf)
{
    const RunResult run = RunOnes(3, {0, 1, 2, 6}, true);
    EXPECT_EQ(run.list, (Lines{"  0 = hex 00: abc", "  1 = hex 01: abC", "  2 = hex 02: aBc",
                               "  6 = hex 06: ABc"}));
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
    const Case cases[] = {
        {"constant one, KNF asked for but no 0-row",
         "1111",
         true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (a*B) + (A*b) + (A*B)",
          "Mnimierte disjuktive Normalform:", "Q = 1", kSep}},
        {"nothing to drop: the KNF keeps its other heading",
         "1100",
         true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (a*B)",
          "Mnimierte disjuktive Normalform:", "Q = a", kSep,
          "Kojuktive Normalform (UND-Normalform):", "Q = (a+B) * (a+b)",
          "Mnimierte kojuntive Normalform:", "Q = a", kSep}},
        {"one variable", "01", false,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (A)", "Mnimierte disjuktive Normalform:",
          "Q = A", kSep}},
        {"an empty cell becomes 0, any other text is in neither list", "1x.1", true,
         {"Disjuktive Normalform (ODER-Normalform):", "Q =  (a*b) + (A*B)",
          "Mnimierte disjuktive Normalform:", "Q = (a*b)+(A*B)", kSep,
          "Kojuktive Normalform (UND-Normalform):", "Q = (a+B)", "Mnimierte kojuntive Normalform:",
          "Q = (a+B)", kSep}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunColumn(c.column, c.knf).report, c.report) << c.name;
    }
}

TEST(ReportGolden, EmptyColumnBecomesZerosAndReportsNothing)
{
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

    MemoryWindow empty(2, false);
    RunMinimise(empty);
    EXPECT_EQ(empty.statusHistory, (Lines{"Bitte warten!", "Warte auf Arbeit!"}));
}

// The six built-in examples: their 1-rows and the lines that end each block.
TEST(ReportGolden, ExampleFunctions)
{
    struct Case {
        int n;
        std::vector<int> ones;
        Lines dnfEnd;
        Lines knfEnd;  // empty: no KNF block
    };
    const Case cases[] = {
        {2, {0, 1}, {"Mnimierte disjuktive Normalform:", "Q = a"},
         {"Mnimierte kojuntive Normalform:", "Q = a"}},
        {2, {0, 1, 2, 3}, {"Mnimierte disjuktive Normalform:", "Q = 1"}, {}},
        {3, {0, 1, 2, 6}, {"Mnimierte disjuktive Normalform:", "Q = (a*b)+(B*c)"},
         {"Mnimierte konjutive Normalform:", "Q = (b+c)*(a+B)"}},
        {4, {0, 1, 2, 3, 9, 11}, {"Mnimierte disjuktive Normalform:", "Q = (a*b)+(b*D)"},
         {"Mnimierte kojuntive Normalform:", "Q = (a+D)*b"}},
        {3, {0, 2, 4, 6}, {"Mnimierte disjuktive Normalform:", "Q = c"},
         {"Mnimierte kojuntive Normalform:", "Q = c"}},
        {4, {0, 1, 2, 3, 7, 8, 12, 15}, {"Mnimierte disjuktive Normalform:", "Q = (B*C*D)+(A*c*d)+(a*b)"},
         {"Mnimierte konjutive Normalform:", "Q = (A+b+D)*(b+C+d)*(a+C+d)*(a+B+c)*(a+c+D)"}},
    };
    for (const Case& c : cases) {
        const Lines report = RunOnes(c.n, c.ones, true).report;
        ASSERT_GE(report.size(), 5u);
        EXPECT_EQ(Lines(report.begin() + 2, report.begin() + 4), c.dnfEnd);
        if (c.knfEnd.empty()) {
            EXPECT_EQ(report.size(), 5u);
        } else {
            ASSERT_EQ(report.size(), 10u);
            EXPECT_EQ(Lines(report.begin() + 7, report.begin() + 9), c.knfEnd);
        }
        EXPECT_EQ(RunOnes(c.n, c.ones, false).report, Lines(report.begin(), report.begin() + 5));
    }
}
