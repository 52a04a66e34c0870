#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exact/judgement.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

namespace {

// A term as its pattern, A first: '0', '1' or '-' per variable ("0-1" is
// a*C of three variables). For a KNF the pattern gives the clause's 0-rows.
Cube Pattern(const std::string& pattern)
{
    const int n = static_cast<int>(pattern.size());
    Cube cube;
    for (int k = 0; k < n; ++k) {
        const auto bit = static_cast<std::uint8_t>(1 << (n - 1 - k));
        if (pattern[static_cast<std::size_t>(k)] == '-')
            continue;
        cube.care |= bit;
        if (pattern[static_cast<std::size_t>(k)] == '1')
            cube.value |= bit;
    }
    return cube;
}

std::string PatternOf(const Cube& cube, int n)
{
    std::string text;
    for (int k = 0; k < n; ++k) {
        const auto bit = static_cast<std::uint8_t>(1 << (n - 1 - k));
        text += (cube.care & bit) == 0 ? '-' : (cube.value & bit) != 0 ? '1' : '0';
    }
    return text;
}

std::string RowsText(const RowSet& rows)
{
    std::string text;
    for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
        text += (text.empty() ? "" : ",") + std::to_string(r);
    return text.empty() ? "-" : text;
}

// One term's judgement in a few words: "prime", "wider 0-0", "off 3",
// "no block", then " twin 0", " later twin", " redundant".
std::string Describe(const TermJudgement& term, int n)
{
    std::string text = !term.cube       ? "no block"
                       : term.off.Any() ? "off " + RowsText(term.off)
                       : term.wider     ? "wider " + PatternOf(*term.wider, n)
                                        : "prime";
    if (term.twin >= 0)
        text += " twin " + std::to_string(term.twin);
    if (term.later_twin)
        text += " later twin";
    if (term.redundant)
        text += " redundant";
    return text;
}

// The function of the report's example: 1-rows 0, 1, 2, 6 of three
// variables; 0-rows 3, 4, 5, 7.
const std::string kExample = "11100010";

}  // namespace

TEST(JudgeCover, TermByTerm)
{
    struct Row {
        std::string column;
        Form form;
        std::vector<std::string> terms;  // patterns, or "rows:0,3" for cells that are no block
        std::vector<std::string> judged;
        const char* uncovered;
        const char* differ;
    } const rows[] = {
        {kExample, Form::Dnf, {"00-", "-10"}, {"prime", "prime"}, "-", "-"},
        // a*b*c widens first by B (a*c), and a*b covers its one row.
        {kExample, Form::Dnf, {"000", "00-", "-10"}, {"wider 0-0 redundant", "prime", "prime"}, "-", "-"},
        // A term written twice: the second names the first; neither is
        // needless while the other terms leave its rows open.
        {kExample, Form::Dnf, {"00-", "00-", "-10"}, {"prime later twin", "prime twin 0", "prime"}, "-", "-"},
        // Three terms, each prime, the middle one needless.
        {kExample, Form::Dnf, {"00-", "0-0", "-10"}, {"prime", "prime redundant", "prime"}, "-", "-"},
        // Row 3 is a 0-row: the term is not judged further; row 6 stays open.
        {kExample, Form::Dnf, {"0--"}, {"off 3"}, "6", "3,6"},
        {kExample, Form::Dnf, {"rows:0,3", "-10"}, {"no block", "prime"}, "1", "1,3"},
        // The clauses (b+c) and (a+B): their 0-rows 3,7 and 4,5.
        {kExample, Form::Knf, {"-11", "10-"}, {"prime", "prime"}, "-", "-"},
        {kExample, Form::Knf, {"1--"}, {"off 6"}, "3", "3,6"},
        // Free row 1: a widens to it, and the constant 1 would take 2.
        {"1-00", Form::Dnf, {"00"}, {"wider 0-"}, "-", "-"},
        {"1-00", Form::Dnf, {"0-"}, {"prime"}, "-", "-"},
    };
    for (const Row& row : rows) {
        const TruthFunction f = Fn(row.column);
        std::vector<RowSet> terms;
        for (const std::string& term : row.terms) {
            if (term.rfind("rows:", 0) == 0) {
                RowSet cells;
                for (std::size_t at = 5; at < term.size(); at = term.find(',', at) + 1) {
                    cells.Set(std::stoi(term.substr(at)));
                    if (term.find(',', at) == std::string::npos)
                        break;
                }
                terms.push_back(cells);
            } else {
                terms.push_back(Pattern(term).Rows(f.n));
            }
        }
        const CoverJudgement judgement = JudgeCover(f, row.form, terms);
        std::vector<std::string> judged;
        for (const TermJudgement& term : judgement.terms)
            judged.push_back(Describe(term, f.n));
        const std::string where = row.column + " " + (row.form == Form::Dnf ? "DNF" : "KNF") + " " + row.terms.front();
        EXPECT_EQ(judged, row.judged) << where;
        EXPECT_EQ(RowsText(judgement.uncovered), row.uncovered) << where;
        EXPECT_EQ(RowsText(judgement.differ), row.differ) << where;
        EXPECT_EQ(judgement.Equal(), std::string(row.differ) == "-") << where;
    }
}

TEST(AgainstMinimum, FewerTermsFirstThenLiterals)
{
    ExactResult minimum;
    minimum.terms = 2;
    minimum.literals = 4;
    struct Row {
        int terms, literals;
        bool minimal;
    } const rows[] = {
        {2, 4, true}, {2, 3, true}, {1, 9, true}, {2, 5, false}, {3, 1, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(AgainstMinimum(row.terms, row.literals, minimum).minimal, row.minimal)
            << row.terms << " terms, " << row.literals << " literals";
}

}  // namespace termwerk::exact
