/*
 * Checks the pass that merges terms differing only in the case of one letter, putting a blank in
 * its place. The pass rewrites the table it is given and reports the new count and whether
 * anything merged, so a caller repeats it until nothing changes. Single passes are compared with
 * fixed tables and with a slow reference, then whole runs and refused input are tried. The helper
 * tables are passed in and reused from one pass to the next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/merge_pass.hpp"
#include "reference/reference.hpp"

namespace termwerk::engine {

namespace {

// The order of the output counts: terms that found no partner come first, then the merged ones.
struct PassCase {
    const char* name;
    TermTable input;
    TermTable output;
    bool changed;
};

}  // namespace

TEST(MergePass, SinglePasses)
{
    MergeTables tables;  // one for all cases: each pass leaves them clean
    // In the worked example abc and abC give "ab ", abc and aBc give "a c", aBc and ABc give "
    // Bc"; a term may thus serve in several pairs. In the last case "a  " and the new "A  " stay
    // apart, since results of a pass are not merged again within it.
    const PassCase cases[] = {
        {"worked example", {"abc", "abC", "aBc", "ABc"}, {"ab ", "a c", " Bc"}, true},
        {"primes stay", {"ab ", "a c", " Bc"}, {"ab ", "a c", " Bc"}, false},
        {"one term", {"aBc"}, {"aBc"}, false},
        {"blanks at different places", {"ab ", "a c"}, {"ab ", "a c"}, false},
        {"two positions differ", {"abC", "ABc"}, {"abC", "ABc"}, false},
        {"unmarked terms first", {"abc", "ABC", "abC"}, {"ABC", "ab "}, true},
        {"one result from two pairs kept once", {"ab ", "a c", "a C", "aB "}, {"a  "}, true},
        {"equal input terms", {"abc", "abc", "abC"}, {"ab "}, true},
        {"mixed blank counts", {"a  ", "Ab ", "AB "}, {"a  ", "A  "}, true},
    };
    for (const PassCase& c : cases) {
        TermTable table = c.input;
        const MergeResult result = MergePass(table, static_cast<int>(table.size()), tables);
        EXPECT_EQ(table, c.output) << c.name;
        EXPECT_EQ(result.count, static_cast<int>(c.output.size())) << c.name;
        EXPECT_EQ(result.changed, c.changed) << c.name;

        // The reference gets its own copy of the input, because the pass has already overwritten
        // the first one.
        TermTable reference = c.input;
        ReferenceMergePass(reference, static_cast<int>(reference.size()));
        EXPECT_EQ(reference, c.output) << "reference: " << c.name;
    }
}

TEST(MergePass, OnlyTheFirstCountTermsTakePart)
{
    MergeTables tables;
    // abC would merge with abc, but it is third and the count is 2. It is also gone afterwards:
    // the table is cut to the terms that took part.
    TermTable table = {"abc", "ABC", "abC"};
    const MergeResult result = MergePass(table, 2, tables);
    EXPECT_EQ(table, (TermTable{"abc", "ABC"}));
    EXPECT_FALSE(result.changed);
}

TEST(MergePass, ConstantOneEndsAsAllBlanksAfterNPlusOnePasses)
{
    MergeTables tables;
    for (int n = 1; n <= 8; ++n) {
        TermTable table;
        for (int v = 0; v < (1 << n); ++v) {
            Term term(static_cast<std::size_t>(n), ' ');
            for (int k = 0; k < n; ++k) {
                // Position k shows bit n-1-k, a capital for 1: with n=3, v=5 becomes "AbC".
                term[static_cast<std::size_t>(k)] = static_cast<char>((((v >> (n - 1 - k)) & 1) ? 'A' : 'a') + k);
            }
            table.push_back(term);
        }
        int count = static_cast<int>(table.size());
        int passes = 0;
        // Starting with changed set to true forces the first pass. For n=3 the table goes from 8
        // terms to 12, 6 and 1, and a fourth pass finds nothing to merge, hence n+1.
        for (MergeResult result{count, true}; result.changed; ++passes) {
            result = MergePass(table, count, tables);
            count = result.count;
        }
        EXPECT_EQ(passes, n + 1) << "n=" << n;
        EXPECT_EQ(table, TermTable{Term(static_cast<std::size_t>(n), ' ')}) << "n=" << n;
    }
}

TEST(MergePass, RejectsTablesItCannotPack)
{
    MergeTables tables;
    // In turn: unequal lengths, letters that do not belong to their positions, the right letters
    // in the wrong order, nine positions where eight is the limit, and an empty term.
    const TermTable bad[] = {{"abc", "ab"}, {"xyz"}, {"bac"}, {"abcdefghi"}, {""}};
    for (const TermTable& input : bad) {
        TermTable table = input;
        EXPECT_THROW(MergePass(table, static_cast<int>(table.size()), tables), std::invalid_argument) << input.front();
    }
    TermTable table = {"abc"};
    // A count larger than the table is refused as well.
    EXPECT_THROW(MergePass(table, 2, tables), std::invalid_argument);
}

}  // namespace termwerk::engine
