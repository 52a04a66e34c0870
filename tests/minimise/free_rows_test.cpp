// Free rows in the table page's run, without a window: the report says in
// its first line how it reads them, its DNF and KNF read them as 0 and
// describe one function, the list holds only the 1-rows, and the free cells
// stay free in the table.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "minimise/free_row.hpp"
#include "support/builders.hpp"
#include "support/check.hpp"

namespace termwerk::minimise {

namespace {

// The column typed as the table holds it: '-' a free cell ("–"), '.' an
// empty one, '0' and '1' themselves.
RunResult RunWithFreeRows(const std::string& column, bool knf)
{
    int n = 0;
    while ((std::size_t{1} << n) < column.size())
        ++n;
    MemoryWindow window(n, knf);
    for (std::size_t v = 0; v < column.size(); ++v)
        if (column[v] != '.')
            window.SetOutput(static_cast<int>(v), column[v] == '-' ? kFreeCellText : std::string(1, column[v]));
    RunMinimise(window);
    RunResult result{window.listLines, window.reportLines, {}};
    for (int r = 1; r < window.GridRowCount(); ++r)
        result.column.push_back(window.CellText(n + 1, r));
    return result;
}

}  // namespace

TEST(FreeRows, TheReportReadsThemAsZeroAndSaysSo)
{
    struct Case {
        const char* column;  // '-' free, '.' empty
        const char* read;    // the function the report's forms must have
    };
    const Case cases[] = {
        {"1-0-01-1", "10000101"},
        {"1011011111------", "1011011111000000"},  // BCD seven-segment a, codes 10 to 15 free
        {"0-001100", "00001100"},                  // a free row that no term needs
        {"----", "0000"},                          // every row free: no 1-row, no block
        {"1-0000000000000000000000000000-1", "10000000000000000000000000000001"},
        {"1.-0", "1000"},          // an empty cell is a 0, a free one stays free
        {"10010110", "10010110"},  // no free row: no line about them
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        const std::string column = c.column;
        const std::string read = c.read;
        const int n = std::countr_zero(column.size());
        const bool free = column.find('-') != std::string::npos;
        for (const bool knf : {false, true}) {
            SCOPED_TRACE(knf ? "+ KNF" : "DNF only");
            const RunResult run = RunWithFreeRows(column, knf);

            EXPECT_EQ(std::count(run.report.begin(), run.report.end(), std::string(kFreeRowsReportLine)), free ? 1 : 0);
            if (free) {
                EXPECT_EQ(run.report.front(), kFreeRowsReportLine);
            }

            // The list names each 1-row, and nothing else.
            EXPECT_EQ(run.list.size(), static_cast<std::size_t>(std::count(read.begin(), read.end(), '1')));

            // Free cells stay free; empty ones became 0.
            for (std::size_t v = 0; v < column.size(); ++v) {
                const std::string expected = column[v] == '-'   ? kFreeCellText
                                             : column[v] == '.' ? "0"
                                                                : std::string(1, column[v]);
                EXPECT_EQ(run.column[v], expected) << "row " << v;
            }

            const std::string dnf = MinimisedAfter(run.report, "Mnimierte d");
            const std::string cnf = MinimisedAfter(run.report, "Mnimierte k");
            if (read.find('1') == std::string::npos) {
                EXPECT_EQ(dnf, "");
                EXPECT_EQ(cnf, "");
                continue;
            }
            EXPECT_EQ(ValuesOf(n, dnf), read) << "DNF " << dnf;
            if (knf) {
                EXPECT_EQ(ValuesOf(n, cnf), read) << "KNF " << cnf;
            } else {
                EXPECT_EQ(cnf, "");
            }
        }
    }
}

}  // namespace termwerk::minimise
