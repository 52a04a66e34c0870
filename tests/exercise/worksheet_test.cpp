// The worksheet as a value and as LaTeX: every minimal solution counted and
// the first ones printed, each a minimal cover of the function; the truth
// tables' rows hold the function row by row.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exact/text.hpp"
#include "exercise/kv_tikz.hpp"
#include "exercise/worksheet.hpp"
#include "exercise/worksheet_latex.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exercise {

using detail::SeriesCaption;

namespace {

WorksheetEntry EntryOf(const std::string& column, exact::Form form)
{
    return MakeWorksheetEntry(Exercise{1, Fn(column), form});
}

// The LaTeX without the break points it puts into long expressions.
std::string Unbroken(std::string latex)
{
    const std::string mark = "\\allowbreak{}";
    for (std::size_t at = latex.find(mark); at != std::string::npos; at = latex.find(mark, at))
        latex.erase(at, mark.size());
    return latex;
}

}  // namespace

TEST(Worksheet, CountsEveryMinimalSolutionAndPrintsTheFirst)
{
    struct Row {
        const char* column;
        exact::Form form;
        const char* summary;
        std::size_t printed;
        const char* further;
    } const rows[] = {
        {"11110001", exact::Form::Dnf, "2 Terme, 3 Literale; 1 minimale Lösung", 1, ""},
        // Cyclic: two covers of three terms.
        {"11100111", exact::Form::Dnf, "3 Terme, 6 Literale; 2 minimale Lösungen:", 2, ""},
        {"11100111", exact::Form::Knf, "2 Terme, 6 Literale; 1 minimale Lösung", 1, ""},
        // Every row but 0 and 15: six covers of four terms.
        {"0111111111111110", exact::Form::Dnf, "4 Terme, 8 Literale; 6 minimale Lösungen:", 3, "und 3 weitere."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column);
        const WorksheetEntry entry = EntryOf(row.column, row.form);
        const exact::TruthFunction& f = entry.exercise.function;
        EXPECT_EQ(entry.summary, row.summary);
        EXPECT_EQ(entry.further, row.further);
        ASSERT_EQ(entry.solutions.size(), row.printed);
        const exact::ExactResult minimum = exact::MinimiseExact(f, row.form, CoverOnly());
        std::set<std::string> expressions;
        for (std::size_t i = 0; i < entry.solutions.size(); ++i) {
            const WorksheetSolution& solution = entry.solutions[i];
            EXPECT_EQ(solution.label, row.printed > 1 || *row.further ? "Lösung " + std::to_string(i + 1) : "");
            EXPECT_TRUE(expressions.insert(solution.expression).second) << solution.expression << " twice";
            // A cover of the on-set that leaves the off-set alone, as small
            // as the proved minimum.
            exact::RowSet covered;
            int literals = 0;
            for (const exact::Cube& cube : solution.cover) {
                covered |= cube.Rows(f.n);
                literals += cube.Literals();
            }
            const exact::RowSet on = f.OnSet(row.form);
            EXPECT_EQ((covered - f.free) & exact::RowSet::All(f.n), on) << solution.expression;
            EXPECT_EQ(solution.cover.size(), static_cast<std::size_t>(minimum.terms));
            EXPECT_EQ(literals, minimum.literals);
            EXPECT_EQ(solution.expression, "Q = " + exact::CoverExpression(solution.cover, f.n, row.form));
        }
    }
}

// The teacher's case: exercise 2 of series 1 has two minimal solutions, and
// the LaTeX sheet names both and says there are two.
TEST(Worksheet, SeriesOneExerciseTwoPrintsBothSolutions)
{
    const Worksheet sheet = MakeWorksheet({1, 2, 4, true, exact::Form::Dnf});
    const WorksheetEntry& entry = sheet.entries.at(1);
    exact::RowSet ones, free;
    for (const int v : {2, 4, 5, 7, 9, 11, 13, 15})
        ones.Set(v);
    for (const int v : {3, 10})
        free.Set(v);
    ASSERT_EQ(entry.exercise.function.ones, ones);
    ASSERT_EQ(entry.exercise.function.free, free);
    EXPECT_EQ(entry.solutionCount, "2 minimale Lösungen");
    ASSERT_EQ(entry.solutions.size(), 2U);
    const std::string latex = Unbroken(WorksheetLatex(sheet));
    const std::size_t solutions = latex.find("\\section*{Lösungen}");
    ASSERT_NE(solutions, std::string::npos);
    const std::size_t at = latex.find(entry.summary, solutions);
    ASSERT_NE(at, std::string::npos) << entry.summary;
    for (const WorksheetSolution& solution : entry.solutions)
        EXPECT_NE(latex.find(solution.label + ": {\\ttfamily " + solution.expression + "}", at), std::string::npos)
            << solution.expression;
}

// Past the printed ones the LaTeX says how many more there are.
TEST(Worksheet, LatexNamesTheSolutionsNotPrinted)
{
    Worksheet sheet;
    sheet.entries.push_back(EntryOf("0111111111111110", exact::Form::Dnf));
    const std::string latex = Unbroken(WorksheetLatex(sheet));
    EXPECT_NE(latex.find("6 minimale Lösungen:"), std::string::npos);
    for (const WorksheetSolution& solution : sheet.entries[0].solutions)
        EXPECT_NE(latex.find(solution.expression), std::string::npos) << solution.expression;
    EXPECT_NE(latex.find("und 3 weitere."), std::string::npos);
}

// Each row of each printed truth table, read back from the LaTeX: its
// inputs are the bits of its row value (A the highest) and its output is
// the function's, so a table with its input columns in the wrong order or
// its rows shifted does not pass.
TEST(WorksheetLatex, TruthTableRowsHoldTheFunction)
{
    const SeriesParams rows[] = {
        {4711, 3, 4, true, exact::Form::Dnf},
        {17, 2, 6, false, exact::Form::Knf},
        {3, 2, 2, false, exact::Form::Dnf},
        {8, 2, 3, true, exact::Form::Dnf},
    };
    for (const SeriesParams& params : rows) {
        SCOPED_TRACE(SeriesCaption(params));
        const Worksheet sheet = MakeWorksheet(params);
        std::stringstream lines(WorksheetLatex(sheet));
        const std::regex tableRow(R"(^(\d+)((?: & (?:0|1|\\textendash))+)\\\\$)");
        std::string line;
        std::size_t entry = 0;
        int expected = 0;
        while (std::getline(lines, line)) {
            std::smatch match;
            if (!std::regex_match(line, match, tableRow))
                continue;
            const int v = std::stoi(match[1]);
            // Rows come in order, one table per exercise.
            if (v == 0 && expected > 0) {
                ++entry;
                expected = 0;
            }
            ASSERT_LT(entry, sheet.entries.size());
            const exact::TruthFunction& f = sheet.entries[entry].exercise.function;
            EXPECT_EQ(v, expected);
            std::vector<std::string> cells;
            std::stringstream rest(match[2].str());
            std::string cell;
            while (rest >> cell)
                if (cell != "&")
                    cells.push_back(cell);
            ASSERT_EQ(cells.size(), static_cast<std::size_t>(f.n + 1)) << line;
            for (int k = 0; k < f.n; ++k)
                EXPECT_EQ(cells[static_cast<std::size_t>(k)], ((v >> (f.n - 1 - k)) & 1) != 0 ? "1" : "0")
                    << "row " << v << ", input " << static_cast<char>('A' + k);
            EXPECT_EQ(cells.back(), f.ones.Test(v) ? "1" : f.free.Test(v) ? "\\textendash" : "0") << "row " << v;
            ++expected;
        }
        // Every row of the last table, and a table for every exercise.
        EXPECT_EQ(entry + 1, sheet.entries.size());
        EXPECT_EQ(expected, 1 << sheet.entries.back().exercise.function.n);
    }
}

// The small row values sit in the cells' corners, where the loops run: the
// TikZ map writes each one after every loop, on a light ground, so that no
// loop is drawn over it.
TEST(KvTikz, RowValuesAreWrittenOverTheLoops)
{
    const exact::TruthFunction f = Fn("1111111111111111");
    const std::vector<exact::Cube> loops(4, exact::Cube{});  // four loops round the whole map, at four depths
    const std::string picture = KvTikzPicture(f, loops);
    const std::size_t lastLoop = picture.rfind("line width=1.2pt");
    ASSERT_NE(lastLoop, std::string::npos);
    std::size_t values = 0;
    for (std::size_t at = picture.find("font=\\tiny"); at != std::string::npos;
         at = picture.find("font=\\tiny", at + 1)) {
        EXPECT_GT(at, lastLoop);
        const std::size_t end = picture.find('\n', at);
        EXPECT_NE(picture.substr(at, end - at).find("fill=white"), std::string::npos);
        ++values;
    }
    EXPECT_EQ(values, 16U);
}

}  // namespace termwerk::exercise
