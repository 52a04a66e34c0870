#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reference/evaluate.hpp"
#include "engine/reduce.hpp"
#include "reference/reference.hpp"

namespace termwerk::engine {

using detail::KeptOperands;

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
    {4, '+', {"(b*c*d)+(a*C*D)+(B*C*D)+(A*c*d)+(a*b)", "(a*C*D)+(B*C*D)+(A*c*d)+(a*b)", "(B*C*D)+(A*c*d)+(a*b)"}},
    {4,
     '*',
     {"(A+b+C)*(A+b+D)*(b+C+d)*(b+c+D)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)",
      "(A+b+D)*(b+C+d)*(b+c+D)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)", "(A+b+D)*(b+C+d)*(a+B+d)*(a+C+d)*(a+B+c)*(a+c+D)",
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
void ExpectSteps(bool (*drop)(int n, char separator, int* dropped))
{
    for (const ReductionCase& c : kCases) {
        ExprBuffer = c.steps.front();
        for (std::size_t i = 1; i < c.steps.size(); ++i) {
            ASSERT_TRUE(drop(c.n, c.separator, nullptr)) << c.steps[i - 1];
            EXPECT_EQ(ExprBuffer, c.steps[i]);
        }
        EXPECT_FALSE(drop(c.n, c.separator, nullptr)) << c.steps.back();
    }
}

}  // namespace

TEST(DropRedundantTerm, ReferenceTakesTheSteps) { ExpectSteps(ReferenceDropRedundantTerm); }

namespace {

// The operands of an expression, and the rows on which each alone decides
// it, by the reference evaluator: true rows under '+', false rows under '*'.
struct SplitExpression {
    std::vector<std::string> operands;
    std::vector<exact::RowSet> decisive;
};

SplitExpression Split(const std::string& expression, int n, char separator)
{
    SplitExpression split;
    std::string piece;
    for (const char c : expression + separator) {
        if (c != separator) {
            piece += c;
            continue;
        }
        if (!piece.empty()) {
            ExprBuffer = piece;
            const std::vector<int> values = TruthVector(n);
            exact::RowSet rows;
            for (std::size_t v = 0; v < values.size(); ++v) {
                if ((values[v] != 0) == (separator == '+')) {
                    rows.Set(static_cast<int>(v));
                }
            }
            split.operands.push_back(piece);
            split.decisive.push_back(rows);
        }
        piece.clear();
    }
    return split;
}

}  // namespace

TEST(KeptOperands, OneSweepEndsWhereTheCallsEnd)
{
    for (const ReductionCase& c : kCases) {
        const SplitExpression split = Split(c.steps.front(), c.n, c.separator);
        const std::vector<bool> kept = KeptOperands(split.decisive, c.separator == '*');
        std::string left;
        std::size_t drops = 0;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            if (!kept[i]) {
                ++drops;
            } else {
                left += (left.empty() ? "" : std::string(1, c.separator)) + split.operands[i];
            }
        }
        EXPECT_EQ(drops, c.steps.size() - 1) << c.steps.front();
        EXPECT_EQ(left, c.steps.back()) << c.steps.front();
    }
}

TEST(ReduceTerms, RejectsTermsItCannotRead)
{
    const struct {
        TermTable terms;
        int count;
    } bad[] = {
        {{"ab"}, 1},          // two letters for three variables
        {{"abcd"}, 1},        // four
        {{"bac"}, 1},         // letters out of their places
        {{"a1c"}, 1},         // not a letter
        {{"abc", "aBc"}, 3},  // more terms counted than the table holds
    };
    for (const auto& c : bad) {
        EXPECT_THROW(ReduceTerms(c.terms, c.count, 3, false), std::invalid_argument) << c.terms.front();
    }
}

// The count is checked before it is used as a shift (the sanitizer build
// stops at a shift by 40).
TEST(ReduceTerms, RejectsVariableCountsOutsideOneToEight)
{
    for (const int n : {0, -1, 9, 40}) {
        EXPECT_THROW(ReduceTerms({"a"}, 1, n, false), std::invalid_argument) << n;
        EXPECT_THROW(TruthVector(n), std::invalid_argument) << n;
    }
}

}  // namespace termwerk::engine
