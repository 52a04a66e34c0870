/*
 * Checks the letter conventions that terms share: lower case for a variable at 0, upper case for 1
 * and a blank for a position without a letter. Character-level helpers are tried first, since case
 * and position are what the comparisons rest on. Row terms are then checked through three routes,
 * a single row, a returned table and a table filled in place, which have to agree with one
 * another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/row_terms.hpp"
#include "engine/term.hpp"

namespace termwerk::engine {

using detail::IsCaseTwin;
using detail::SameSkeleton;

// SwapCase edits the term in place, so the second call works on the first one's result and must
// restore the start. Blanks and the empty term pass through unchanged.
TEST(SwapCase, TurnsARowIntoItsClauseAndBack)
{
    struct Case {
        const char* term;
        const char* swapped;
    };
    const Case cases[] = {{"aBc", "AbC"}, {"ab ", "AB "}, {"   ", "   "}, {"H", "h"}, {"", ""}};
    for (const Case& c : cases) {
        Term term = c.term;
        SwapCase(term);
        EXPECT_EQ(term, c.swapped) << c.term;
        SwapCase(term);
        EXPECT_EQ(term, c.term) << "twice: " << c.term;
    }
}

// SingleDifference gives the index of the one position whose letters differ only in case, and -1
// for none or several: "abc" and "abC" give 2, "abC" and "ABc" give -1.
TEST(TermComparison, SkeletonTwinsAndSingleDifference)
{
    struct Case {
        const char* a;
        const char* b;
        bool sameSkeleton;
        int difference;
    };
    const Case cases[] = {
        {"abc", "abC", true, 2},                              // one letter in opposite case
        {"Abc", "abc", true, 0},   {"abC", "ABc", true, -1},  // two positions differ
        {"ab ", "a c", false, -1},                            // blanks at different places never merge
        {"ab ", "aB ", true, 1},   {"abc", "abc", true, -1},  // equal terms have no difference
        {"abc", "ab", false, -1},                             // lengths differ
        {"   ", "   ", true, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameSkeleton(c.a, c.b), c.sameSkeleton) << c.a << " / " << c.b;
        EXPECT_EQ(SingleDifference(c.a, c.b), c.difference) << c.a << " / " << c.b;
    }
}

TEST(TermComparison, CaseTwinsAreLettersOnly)
{
    EXPECT_TRUE(IsCaseTwin('a', 'A'));
    EXPECT_TRUE(IsCaseTwin('H', 'h'));
    EXPECT_FALSE(IsCaseTwin('a', 'a'));
    EXPECT_FALSE(IsCaseTwin('a', 'B'));
    EXPECT_FALSE(IsCaseTwin(' ', '@'));  // 32 apart, but not letters
}

TEST(RowTerms, MostSignificantBitIsA)
{
    struct Case {
        int n;
        int rowValue;
        const char* term;
    };
    const Case cases[] = {{3, 0, "abc"}, {3, 5, "AbC"},        {3, 6, "ABc"},     {4, 11, "AbCD"},
                          {1, 1, "A"},   {8, 255, "ABCDEFGH"}, {8, 1, "abcdefgH"}};
    for (const Case& c : cases) {
        EXPECT_EQ(RowTerm(c.n, c.rowValue), c.term) << "n=" << c.n << " v=" << c.rowValue;
        // Row v sits at index v + 1, so row 5 of three variables is read from index 6.
        EXPECT_EQ(MakeRowTerms(c.n).at(static_cast<std::size_t>(c.rowValue) + 1), c.term);
        TermTable rowTerms;
        EXPECT_EQ(BuildRowTerms(rowTerms, c.n), 1 << c.n);
        EXPECT_EQ(rowTerms, MakeRowTerms(c.n));
    }
}

TEST(RowTerms, RejectsCountsAndRowsOutsideTheTable)
{
    for (const int n : {0, 9, -1, 40}) {
        TermTable rowTerms{"kept"};
        EXPECT_THROW(BuildRowTerms(rowTerms, n), std::invalid_argument) << n;
        // A refused count must leave the caller's table as it was, hence the marker entry.
        EXPECT_EQ(rowTerms, TermTable{"kept"}) << n;
        EXPECT_THROW(MakeRowTerms(n), std::invalid_argument) << n;
        EXPECT_THROW(RowTerm(n, 0), std::invalid_argument) << n;
    }
    // Three variables have rows 0 to 7, so 8 is the first one past the end.
    EXPECT_THROW(RowTerm(3, 8), std::invalid_argument);
    EXPECT_THROW(RowTerm(3, -1), std::invalid_argument);
}

}  // namespace termwerk::engine
