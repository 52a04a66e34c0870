// The structured result of the table's minimiser: its cubes are the terms of
// the report's last expression, and they give back the function.

#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"
#include "minimise/table_report.hpp"
#include "minimise/table_result.hpp"
#include "support/builders.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::minimise {

namespace {

// The cubes written as the report writes its terms, joined by '|'.
std::string Written(const std::vector<exact::Cube>& cubes, int n, bool clause)
{
    std::string text;
    for (const exact::Cube& cube : cubes) {
        if (!text.empty())
            text += '|';
        text += clause ? exact::ClauseLiterals(cube, n) : exact::ProductLiterals(cube, n);
    }
    return text;
}

}  // namespace

TEST(TableReport, CubesAreTheTermsOfTheLastLines)
{
    struct Case {
        const char* column;
        const char* dnf;  // expression | cubes
        const char* knf;
    };
    const Case cases[] = {
        {"01", "A|A", "A|A"},
        {"1111", "1|", ""},
        {"11100010", "(a*b)+(B*c)|a*b|B*c", "(b+c)*(a+B)|b+c|a+B"},
        {"10000000", "(a*b*c)|a*b*c", "c*b*a|c|b|a"},
    };
    for (const Case& c : cases) {
        const TableReport r = MinimiseLikeTable(*exact::FunctionFromColumn(c.column));
        const int n = std::countr_zero(std::string(c.column).size());
        ASSERT_TRUE(r.dnf) << c.column;
        EXPECT_EQ(r.dnf->expression + "|" + Written(r.dnf->cubes, n, false), c.dnf) << c.column;
        if (*c.knf == '\0') {
            EXPECT_FALSE(r.knf) << c.column;
        } else {
            ASSERT_TRUE(r.knf) << c.column;
            EXPECT_EQ(r.knf->expression + "|" + Written(r.knf->cubes, n, true), c.knf) << c.column;
        }
    }
}

// The report the window shows is the one the value holds, and the cubes cover
// the 1-rows (DNF) and the 0-rows (KNF) exactly.
TEST(TableReport, SeededFunctionsGiveTheWindowsReportAndTheirRowsBack)
{
    const unsigned seed = 20261215;
    std::mt19937 rng(seed);
    for (int i = 0; i < 400; ++i) {
        const int n = 1 + i % 8;
        const std::string column = RandomColumn(rng, n, i % 3 == 0 ? 0.8 : 0.4);
        SCOPED_TRACE("seed " + std::to_string(seed) + " #" + std::to_string(i) + " column " + column);
        const TableReport r = MinimiseTable(*exact::FunctionFromColumn(column), true);
        const RunResult shown = RunColumn(column, true);
        EXPECT_EQ(r.report, shown.report);
        EXPECT_EQ(r.list, shown.list);

        exact::RowSet ones;
        for (std::size_t v = 0; v < column.size(); ++v)
            if (column[v] == '1')
                ones.Set(static_cast<int>(v));
        if (ones.None()) {
            EXPECT_FALSE(r.dnf);
            continue;
        }
        ASSERT_TRUE(r.dnf);
        EXPECT_EQ(ValueOf(r.dnf->cubes, n, exact::Form::Dnf), ones);
        if (ones == exact::RowSet::All(n)) {
            EXPECT_FALSE(r.knf);
            continue;
        }
        ASSERT_TRUE(r.knf);
        EXPECT_EQ(ValueOf(r.knf->cubes, n, exact::Form::Knf), ones);
    }
}

}  // namespace termwerk::minimise
