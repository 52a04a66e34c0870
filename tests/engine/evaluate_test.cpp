#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/evaluate.hpp"
#include "engine/row_terms.hpp"

namespace {

// The expression's values on row values 0 .. 2^n - 1 as a string of 0/1.
std::string Values(int n, const std::string& expression)
{
    BuildRowTerms(n);
    ExprBuffer = expression;
    std::string text;
    for (const int value : TruthVector(n)) {
        text += value ? '1' : '0';
    }
    return text;
}

}  // namespace

TEST(Evaluate, ExpressionsTheRunWrites)
{
    struct Case {
        int n;
        const char* expression;
        std::string values;  // row value 0 first
    };
    const Case cases[] = {
        {2, "1", "1111"},
        {2, "", "0000"},
        {2, "a", "1100"},
        {2, "B", "0101"},
        {3, "(a*b)+C", "11010101"},
        {3, "C+(a*b)", "11010101"},  // a group first or after an operator
        {3, "(a*b)+(B*c)", "11100010"},
        {3, "(A+b)*c", "10001010"},
        {3, "c*(A+b)", "10001010"},
        {3, "(b+c)*(a+B)", "11100010"},
        {4, "(B*C*D)+(A*c*d)+(a*b)", "1111000110001001"},
        {8, "(a*b*c*d*e*f*g*h)+(A*B*C*D*E*F*G*H)", std::string("1") + std::string(254, '0') + "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values(c.n, c.expression), c.values) << c.expression;
    }
}

TEST(Evaluate, MalformedTextNeverReadsPastTheEnd)
{
    // Operators with nothing after them and unclosed groups stop at the end
    // of the text; the sanitizer build checks that nothing past it is read.
    EXPECT_EQ(Values(2, "a*"), Values(2, "a"));
    EXPECT_EQ(Values(2, "(a*b"), Values(2, "(a*b)"));
    EXPECT_EQ(Values(2, "a+("), Values(2, "a"));
}

TEST(Evaluate, LetterIndexIgnoresCase)
{
    EXPECT_EQ(LetterIndex('A'), 0);
    EXPECT_EQ(LetterIndex('a'), 0);
    EXPECT_EQ(LetterIndex('h'), 7);
}
