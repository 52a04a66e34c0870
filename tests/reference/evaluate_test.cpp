#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reference/evaluate.hpp"
#include "support/builders.hpp"
#include "support/examples.hpp"

namespace termwerk {

namespace {

// The expression's values on row values 0 .. 2^n - 1 as a string of 0/1.
std::string Values(int n, const std::string& expression)
{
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
        {3, "(A+b)*c", "10001010"},
        {3, "c*(A+b)", "10001010"},
        {8, "(a*b*c*d*e*f*g*h)+(A*B*C*D*E*F*G*H)", std::string("1") + std::string(254, '0') + "1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Values(c.n, c.expression), c.values) << c.expression;
    }
}

// The minimised lines of the examples give back the examples' functions.
TEST(Evaluate, ExampleResultsGiveTheirFunctions)
{
    for (const ExampleFunction& e : Examples()) {
        const std::string column = ColumnOf(e.n, e.ones);
        EXPECT_EQ(Values(e.n, e.dnf.substr(4)), column) << e.caption << ": " << e.dnf;
        if (!e.knfEnd.empty()) {
            EXPECT_EQ(Values(e.n, e.knfEnd[1].substr(4)), column) << e.caption << ": " << e.knfEnd[1];
        }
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
    EXPECT_EQ(engine::LetterIndex('A'), 0);
    EXPECT_EQ(engine::LetterIndex('a'), 0);
    EXPECT_EQ(engine::LetterIndex('h'), 7);
}

}  // namespace termwerk
