#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reference/evaluate.hpp"
#include "engine/reduce.hpp"
#include "reference/reference.hpp"

namespace {

struct ReductionCase {
    int n;
    char separator;
    std::vector<std::string> steps;  // the expression after each successful call
};

const ReductionCase kCases[] = {
    {2, '+', {"1"}},
    {3, '+', {"c"}},
    {3, '+', {"(a*b)+(a*c)+(B*c)", "(a*b)+(B*c)"}},
    {4,
     '+',
     {"(b*c*d)+(a*C*D)+(B*C*D)+(A*c*d)+(a*b)", "(a*C*D)+(B*C*D)+(A*c*d)+(a*b)",
      "(B*C*D)+(A*c*d)+(a*b)"}},
    {4,
     '*',
     {"(A+b+C)*(A+b+D)*(b+C+d)*(b+c+D)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)",
      "(A+b+D)*(b+C+d)*(b+c+D)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)",
      "(A+b+D)*(b+C+d)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)",
      "(A+b+D)*(b+C+d)*(a+C+d)*(a+B+c)*(a+c+D)"}},
    {3, '*', {"(b+c)*(a+B)"}},
    // An operand that is 0 on every row goes even when it is the last one:
    // the empty expression left behind is 0 everywhere as well.
    {2, '+', {"(a*A)", ""}},
    {2, '+', {"(a*A)+(b*B)", "(b*B)", ""}},
    {2, '+', {"B+(a*A)", "B"}},
    // An operand that is 1 on every row goes only while another is left.
    {2, '*', {"(a+A)"}},
    {2, '*', {"(a+A)*(b+B)", "(b+B)"}},
};

// Each call drops the first removable operand and a last call fails.
void ExpectSteps(bool (*drop)(int n, char separator))
{
    for (const ReductionCase& c : kCases) {
        ExprBuffer = c.steps.front();
        for (std::size_t i = 1; i < c.steps.size(); ++i) {
            ASSERT_TRUE(drop(c.n, c.separator)) << c.steps[i - 1];
            EXPECT_EQ(ExprBuffer, c.steps[i]);
        }
        EXPECT_FALSE(drop(c.n, c.separator)) << c.steps.back();
    }
}

}  // namespace

TEST(DropRedundantTerm, ReferenceTakesTheSteps)
{
    ExpectSteps(ReferenceDropRedundantTerm);
}

TEST(ReduceExpression, OneSweepEndsWhereTheCallsEnd)
{
    for (const ReductionCase& c : kCases) {
        std::string expression = c.steps.front();
        EXPECT_EQ(ReduceExpression(expression, c.n, c.separator), static_cast<int>(c.steps.size()) - 1)
            << c.steps.front();
        EXPECT_EQ(expression, c.steps.back());
    }
}

TEST(ReduceExpression, RejectsTextItCannotSplitIntoOperands)
{
    const char* bad[] = {"(a*b)+C", "a+1", "(a*)+b", "a+b)"};
    const char separators[] = {'*', '+', '+', '+'};
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        std::string expression = bad[i];
        EXPECT_THROW(ReduceExpression(expression, 3, separators[i]), std::invalid_argument) << bad[i];
    }
    std::string expression = "a";
    EXPECT_THROW(ReduceExpression(expression, 3, '-'), std::invalid_argument);
}

// The count is checked before it is used as a shift (the sanitizer build
// stops at a shift by 40).
TEST(ReduceExpression, RejectsVariableCountsOutsideOneToEight)
{
    for (const int n : {0, -1, 9, 40}) {
        std::string expression = "a";
        EXPECT_THROW(ReduceExpression(expression, n, '+'), std::invalid_argument) << n;
        EXPECT_THROW(TruthVector(n), std::invalid_argument) << n;
    }
}
