/*
 * Pins the text side of cubes and truth functions: covers written as DNF or KNF, the sort order of
 * cubes, and columns of 0, 1 and - read and written back. Cubes are spelled through C3, so an
 * expectation shows the same letters as its input: upper case for a variable that is 1, lower case
 * for one that is 0, a letter left out for a variable that is open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "exact/text.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

namespace {

// Cubes of three variables written as "A*b" in a test: care/value from letters.
Cube C3(const std::string& literals)
{
    Cube cube;
    for (const char c : literals) {
        // A is the highest bit: A is 4, B is 2, C is 1, so "aBc" gives care 7 and value 2, which
        // is row 2 alone.
        const int bit = 1 << (2 - (std::toupper(static_cast<unsigned char>(c)) - 'A'));
        cube.care |= static_cast<std::uint8_t>(bit);
        if (std::isupper(static_cast<unsigned char>(c)))
            cube.value |= static_cast<std::uint8_t>(bit);
    }
    return cube;
}

}  // namespace

TEST(CoverExpression, WritesLikeTheReport)
{
    struct Row {
        std::vector<std::string> cubes;
        Form form;
        const char* expected;
    } const rows[] = {
        {{"ab", "Bc"}, Form::Dnf, "(a*b)+(B*c)"},
        {{"C"}, Form::Dnf, "C"},
        {{"ab", "C"}, Form::Dnf, "(a*b)+C"},
        {{"aBC"}, Form::Dnf, "(a*B*C)"},
        {{""}, Form::Dnf, "1"},
        {{}, Form::Dnf, "0"},
        // A clause is 0 on the cube's rows: the cube bC of 0-rows is (B+c).
        {{"bC", "A"}, Form::Knf, "(B+c)*a"},
        {{"a"}, Form::Knf, "A"},
        {{""}, Form::Knf, "0"},
        {{}, Form::Knf, "1"},
    };
    for (const Row& row : rows) {
        std::vector<Cube> cover;
        for (const auto& c : row.cubes)
            cover.push_back(C3(c));
        EXPECT_EQ(CoverExpression(cover, 3, row.form), row.expected) << row.expected;
    }
}

TEST(CoverOrder, LowestRowThenFewerLiteralsThenEarlierVariable)
{
    // Expected order of these cubes of three variables.
    const std::vector<Cube> ordered = {C3("a"), C3("b"),  C3("c"), C3("ab"), C3("abc"),
                                       C3("C"), C3("aC"), C3("B"), C3("A")};
    // Each pair is tried both ways and each cube against itself, so the order must be strict: no
    // cube sorts before itself.
    for (std::size_t i = 0; i < ordered.size(); ++i)
        for (std::size_t j = 0; j < ordered.size(); ++j)
            EXPECT_EQ(CoverOrder(ordered[i], ordered[j]), i < j)
                << ProductLiterals(ordered[i], 3) << " vs " << ProductLiterals(ordered[j], 3);
}

TEST(Literals, ProductAndClause)
{
    EXPECT_EQ(ProductLiterals(C3("aBc"), 3), "a*B*c");
    EXPECT_EQ(ClauseLiterals(C3("aBc"), 3), "A+b+C");
    EXPECT_EQ(ProductLiterals(Cube{}, 3), "");
    EXPECT_EQ(C3("aBc").Rows(3), [] {
        RowSet s;
        s.Set(2);
        return s;
    }());
}

TEST(FunctionColumn, RoundTripAndRejects)
{
    for (const std::string& column :
         std::vector<std::string>{"01", "1-0-", "0110100110010110", std::string(256, '-')}) {
        const auto f = FunctionFromColumn(column);
        ASSERT_TRUE(f) << column;
        EXPECT_EQ(ColumnText(*f), column);
    }
    // Character i is row i: row 0 is 1, row 2 is 0, rows 1 and 3 are free.
    EXPECT_EQ(Fn("1-0-").n, 2);
    EXPECT_TRUE(Fn("1-0-").free.Test(3));
    EXPECT_TRUE(Fn("1-0-").Zeros().Test(2));
    // Lengths 0, 1 and 3 and a foreign letter are refused, and so are 512 characters (nine
    // variables), while 256 (eight variables) pass above.
    for (const std::string& bad : std::vector<std::string>{"", "0", "011", "01x1", std::string(512, '0')})
        EXPECT_FALSE(FunctionFromColumn(bad)) << bad;
}

}  // namespace termwerk::exact
