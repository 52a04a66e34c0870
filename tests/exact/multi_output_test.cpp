// Several outputs minimised together: the primes against the definition,
// the minimum against every subset of cubes (up to three inputs), against an
// exhaustive search over the primes (four inputs) and against CBC's integer
// program (more), and the shared cover written as a PLA file and read back.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "exact/multi_output.hpp"
#include "exact/text.hpp"
#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"
#include "support/cbc_program.hpp"

namespace termwerk::exact {

namespace {

using termwerk::exact::MinimiseMultiOutput;
using termwerk::exact::MultiOutputParams;
using termwerk::exact::MultiOutputResult;
namespace detail = termwerk::exact::detail;

using Outputs = std::vector<TruthFunction>;

// The k outputs of a circuit given by its value at each row: output j is
// bit j of the value, no free rows.
Outputs OutputsOfValues(int n, int k, long long (*value)(int row))
{
    Outputs outputs(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        outputs[static_cast<std::size_t>(j)].n = n;
        for (int row = 0; row < (1 << n); ++row)
            if ((value(row) >> j & 1) != 0)
                outputs[static_cast<std::size_t>(j)].ones.Set(row);
    }
    return outputs;
}

// Seeded multi-output functions: each row 1 with `ones`, else free with
// `free`, else 0 (per mille), per output.
Outputs RandomOutputs(std::mt19937_64& random, int n, int k, int ones, int free)
{
    Outputs outputs(static_cast<std::size_t>(k));
    for (TruthFunction& f : outputs) {
        f.n = n;
        for (int r = 0; r < (1 << n); ++r) {
            const int roll = static_cast<int>(random() % 1000);
            if (roll < ones)
                f.ones.Set(r);
            else if (roll < ones + free)
                f.free.Set(r);
        }
    }
    return outputs;
}

std::vector<Cube> AllCubes(int n)
{
    std::vector<Cube> cubes;
    for (int care = 0; care < (1 << n); ++care)
        for (int value = care;; value = (value - 1) & care) {
            cubes.push_back(Cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)});
            if (value == 0)
                break;
        }
    return cubes;
}

// The outputs a cube is an implicant of, the slow way.
std::uint64_t TagByTrial(const Outputs& outputs, Form form, const Cube& cube)
{
    std::uint64_t tag = 0;
    for (std::size_t k = 0; k < outputs.size(); ++k)
        if (cube.Rows(outputs[k].n).SubsetOf(outputs[k].OnSet(form) | outputs[k].free))
            tag |= std::uint64_t{1} << k;
    return tag;
}

bool Inside(const Cube& small, const Cube& large)
{
    return (large.care & ~small.care) == 0 && (small.value & large.care) == large.value;
}

// Multi-output primes by the definition: no larger cube (any, not only one
// literal larger) keeps the whole tag; covering an on-row of its tag.
std::map<Cube, std::uint64_t> PrimesByDefinition(const Outputs& outputs, Form form)
{
    const int n = outputs.front().n;
    const std::vector<Cube> cubes = AllCubes(n);
    std::map<Cube, std::uint64_t> primes;
    for (const Cube& cube : cubes) {
        const std::uint64_t tag = TagByTrial(outputs, form, cube);
        if (tag == 0)
            continue;
        bool prime = true;
        for (const Cube& other : cubes)
            if (other != cube && Inside(cube, other) && (TagByTrial(outputs, form, other) & tag) == tag)
                prime = false;
        bool useful = false;
        for (std::size_t k = 0; k < outputs.size(); ++k)
            useful = useful || (((tag >> k) & 1U) != 0 && cube.Rows(n).Intersects(outputs[k].OnSet(form)));
        if (prime && useful)
            primes[cube] = tag;
    }
    return primes;
}

// The chart as bit masks: bit 16 k + r for output k's on-row r (n <= 4,
// k <= 3, so 48 bits).
struct SmallChart {
    std::vector<Cube> cubes;
    std::vector<std::uint64_t> covers;
    std::uint64_t all = 0;
};

SmallChart ChartOf(const Outputs& outputs, Form form, const std::vector<Cube>& cubes)
{
    SmallChart chart;
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RowSet on = outputs[k].OnSet(form);
        for (int r = on.Next(); r < RowSet::kRows; r = on.Next(r + 1))
            chart.all |= std::uint64_t{1} << (16 * k + static_cast<std::size_t>(r));
    }
    for (const Cube& cube : cubes) {
        const std::uint64_t tag = TagByTrial(outputs, form, cube);
        std::uint64_t mask = 0;
        for (std::size_t k = 0; k < outputs.size(); ++k) {
            if (((tag >> k) & 1U) == 0)
                continue;
            const RowSet rows = cube.Rows(outputs[k].n) & outputs[k].OnSet(form);
            for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
                mask |= std::uint64_t{1} << (16 * k + static_cast<std::size_t>(r));
        }
        if (mask != 0) {
            chart.cubes.push_back(cube);
            chart.covers.push_back(mask);
        }
    }
    return chart;
}

struct Minimum {
    int terms = 0;
    int literals = 0;
    int count = 0;  // sets of distinct cubes of that cost
};

// Every subset of the cubes, by growing size: the first size with a cover
// gives the terms, the fewest literals among its covers, and how many.
Minimum BySubsets(const SmallChart& chart)
{
    const int size = static_cast<int>(chart.cubes.size());
    for (int t = 0; t <= size; ++t) {
        Minimum best{t, 1 << 30, 0};
        std::vector<int> pick(static_cast<std::size_t>(t));
        for (int i = 0; i < t; ++i)
            pick[static_cast<std::size_t>(i)] = i;
        for (;;) {
            std::uint64_t covered = 0;
            int literals = 0;
            for (const int i : pick) {
                covered |= chart.covers[static_cast<std::size_t>(i)];
                literals += chart.cubes[static_cast<std::size_t>(i)].Literals();
            }
            if (covered == chart.all) {
                if (literals < best.literals)
                    best.literals = literals, best.count = 0;
                best.count += literals == best.literals ? 1 : 0;
            }
            int i = t - 1;
            while (i >= 0 && pick[static_cast<std::size_t>(i)] == size - t + i)
                --i;
            if (i < 0)
                break;
            ++pick[static_cast<std::size_t>(i)];
            for (int j = i + 1; j < t; ++j)
                pick[static_cast<std::size_t>(j)] = pick[static_cast<std::size_t>(j - 1)] + 1;
        }
        if (best.count > 0)
            return best;
    }
    return {};
}

// Exhaustive search without bounds but the size: the lowest uncovered pair
// needs one of the cubes covering it; every cover of the fewest terms is
// reached this way, each as a set once.
void Exhaust(const SmallChart& chart, std::uint64_t covered, std::vector<int>& chosen, int max_terms,
             std::set<std::vector<int>>& found)
{
    if (covered == chart.all) {
        std::vector<int> set = chosen;
        std::sort(set.begin(), set.end());
        found.insert(set);
        return;
    }
    if (static_cast<int>(chosen.size()) == max_terms)
        return;
    const std::uint64_t open = chart.all & ~covered;
    const std::uint64_t lowest = open & (~open + 1);
    for (std::size_t i = 0; i < chart.cubes.size(); ++i)
        if ((chart.covers[i] & lowest) != 0) {
            chosen.push_back(static_cast<int>(i));
            Exhaust(chart, covered | chart.covers[i], chosen, max_terms, found);
            chosen.pop_back();
        }
}

Minimum ByExhaustion(const SmallChart& chart)
{
    for (int t = 0;; ++t) {
        std::set<std::vector<int>> found;
        std::vector<int> chosen;
        Exhaust(chart, 0, chosen, t, found);
        Minimum best{t, 1 << 30, 0};
        for (const auto& set : found) {
            if (static_cast<int>(set.size()) != t)
                continue;
            int literals = 0;
            for (const int i : set)
                literals += chart.cubes[static_cast<std::size_t>(i)].Literals();
            if (literals < best.literals)
                best.literals = literals, best.count = 0;
            best.count += literals == best.literals ? 1 : 0;
        }
        if (best.count > 0)
            return best;
    }
}

std::string Describe(const Outputs& outputs, Form form)
{
    std::string text = form == Form::Dnf ? "DNF" : "KNF";
    for (const TruthFunction& f : outputs)
        text += " " + ColumnText(f);
    return text;
}

// What holds for every result, minimal or not: each output's expression is
// that output (free rows either way), irredundant, made of the cover's
// terms, and the terms tell which outputs use them.
void ExpectSound(const Outputs& outputs, Form form, const MultiOutputResult& result)
{
    const int n = outputs.front().n;
    ASSERT_EQ(result.expressions.size(), outputs.size());
    int literals = 0;
    for (const auto& term : result.terms) {
        EXPECT_NE(term.outputs, 0U) << "a term no output uses";
        literals += term.cube.Literals();
    }
    EXPECT_EQ(result.literals, literals);
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RowSet on = outputs[k].OnSet(form) & RowSet::All(n);
        const RowSet allowed = on | outputs[k].free;
        RowSet covered;
        for (const Cube& cube : result.expressions[k]) {
            covered |= cube.Rows(n);
            const auto term =
                std::find_if(result.terms.begin(), result.terms.end(), [&](const auto& t) { return t.cube == cube; });
            ASSERT_NE(term, result.terms.end()) << "output " << k << " uses a term not in the cover";
            EXPECT_NE((term->outputs >> k) & 1U, 0U);
            RowSet others;
            for (const Cube& other : result.expressions[k])
                if (other != cube)
                    others |= other.Rows(n);
            EXPECT_FALSE(on.SubsetOf(others)) << "output " << k << ": a redundant term";
        }
        EXPECT_TRUE(on.SubsetOf(covered)) << "output " << k << " misses an on-row";
        EXPECT_TRUE(covered.SubsetOf(allowed)) << "output " << k << " covers an off-row";
        for (const auto& term : result.terms) {
            const bool listed = std::find(result.expressions[k].begin(), result.expressions[k].end(), term.cube) !=
                                result.expressions[k].end();
            EXPECT_EQ(((term.outputs >> k) & 1U) != 0, listed);
        }
    }
}

TEST(MultiOutputPrimes, MatchTheDefinition)
{
    std::mt19937_64 random(3201);
    for (int i = 0; i < 60; ++i) {
        const int n = 1 + i % 4;
        const int k = 1 + i % 3;
        const Form form = i % 2 == 0 ? Form::Dnf : Form::Knf;
        const Outputs outputs = RandomOutputs(random, n, k, 400, 150);
        std::map<Cube, std::uint64_t> fast;
        for (const auto& prime : detail::MultiOutputPrimes(outputs, form))
            fast[prime.cube] = prime.tag;
        EXPECT_EQ(fast, PrimesByDefinition(outputs, form))
            << "case " << i << " (seed 3201): " << Describe(outputs, form);
    }
}

// Up to three inputs the oracle looks at every subset of every implicant
// cube, primes or not: so it checks too that primes are enough.
TEST(MultiOutputMinimum, EqualsEverySubsetOfCubes)
{
    std::mt19937_64 random(3202);
    for (int i = 0; i < 150; ++i) {
        const int n = 1 + i % 3;
        const int k = 1 + (i / 3) % 3;
        const Form form = (i / 9) % 2 == 0 ? Form::Dnf : Form::Knf;
        const Outputs outputs = RandomOutputs(random, n, k, 350 + 50 * (i % 5), 120 * (i % 3));
        const MultiOutputResult result = MinimiseMultiOutput(outputs, form);
        const Minimum expected = BySubsets(ChartOf(outputs, form, AllCubes(n)));
        SCOPED_TRACE("case " + std::to_string(i) + " (seed 3202): " + Describe(outputs, form));
        ExpectSound(outputs, form, result);
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.Terms(), expected.terms);
        EXPECT_EQ(result.literals, expected.literals);
        ASSERT_TRUE(result.solutions);
        EXPECT_TRUE(result.solutions->complete);
        EXPECT_EQ(result.solutions->count, expected.count);
    }
}

TEST(MultiOutputMinimum, EqualsExhaustiveSearchOverPrimesOfFourInputs)
{
    std::mt19937_64 random(3203);
    for (int i = 0; i < 40; ++i) {
        const int k = 1 + i % 3;
        const Form form = (i / 3) % 2 == 0 ? Form::Dnf : Form::Knf;
        const Outputs outputs = RandomOutputs(random, 4, k, 300 + 40 * (i % 6), 100 * (i % 3));
        std::vector<Cube> primes;
        for (const auto& [cube, tag] : PrimesByDefinition(outputs, form))
            primes.push_back(cube);
        const MultiOutputResult result = MinimiseMultiOutput(outputs, form);
        const Minimum expected = ByExhaustion(ChartOf(outputs, form, primes));
        SCOPED_TRACE("case " + std::to_string(i) + " (seed 3203): " + Describe(outputs, form));
        ExpectSound(outputs, form, result);
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.Terms(), expected.terms);
        EXPECT_EQ(result.literals, expected.literals);
        ASSERT_TRUE(result.solutions);
        EXPECT_EQ(result.solutions->count, expected.count);
    }
}

// A count over the limit may be settled without a search, by a walk from
// the minimum over exchanges of its terms and over the swaps of variables
// that keep every output: with small limits most
// of these functions have more covers than that, so each row checks that
// the shortcut never claims "more" for a count at or under the limit, and
// that a count under it is still exact.
TEST(MultiOutputMinimum, CountUnderSmallLimitsEqualsExhaustiveSearch)
{
    std::mt19937_64 random(3207);
    for (int i = 0; i < 60; ++i) {
        const int k = 1 + i % 3;
        const Form form = (i / 3) % 2 == 0 ? Form::Dnf : Form::Knf;
        Outputs outputs = RandomOutputs(random, 4, k, 300 + 40 * (i % 6), 100 * (i % 3));
        // Every third case symmetric (each output by the weights where it is
        // 1 or free), whose covers lie in orbits under swaps of variables.
        if (i % 3 == 2)
            for (TruthFunction& f : outputs) {
                const unsigned ones = static_cast<unsigned>(random() % 32), free = static_cast<unsigned>(random() % 4);
                f.ones = f.free = RowSet();
                for (int row = 0; row < 16; ++row) {
                    const int w = std::popcount(static_cast<unsigned>(row));
                    if ((ones >> w & 1U) != 0)
                        f.ones.Set(row);
                    else if (w < 2 && (free >> w & 1U) != 0)
                        f.free.Set(row);
                }
            }
        std::vector<Cube> primes;
        for (const auto& [cube, tag] : PrimesByDefinition(outputs, form))
            primes.push_back(cube);
        const Minimum expected = ByExhaustion(ChartOf(outputs, form, primes));
        for (const int limit : {1, 2, 3, 5, 8, 30}) {
            MultiOutputParams params;
            params.solution_limit = limit;
            const MultiOutputResult result = MinimiseMultiOutput(outputs, form, params);
            SCOPED_TRACE("case " + std::to_string(i) + " (seed 3207), limit " + std::to_string(limit) + ": " +
                         Describe(outputs, form));
            ASSERT_TRUE(result.solutions);
            EXPECT_TRUE(result.solutions->complete);
            EXPECT_EQ(result.solutions->more, expected.count > limit);
            EXPECT_EQ(result.solutions->count, std::min(expected.count, limit));
        }
    }
}

Outputs FromColumns(const std::vector<std::string>& columns)
{
    Outputs outputs;
    for (const std::string& column : columns)
        outputs.push_back(*FunctionFromColumn(column));
    return outputs;
}

// Circuits whose shared minimum is known by hand.
TEST(MultiOutputMinimum, KnownCircuits)
{
    struct Case {
        const char* name;
        std::vector<std::string> columns;
        Form form;
        int terms;
        int literals;
        int shared;  // terms used by more than one output
    };
    const Case cases[] = {
        // Sum: four minterms; carry: A*B, A*C, B*C. Carry could use the sum's
        // A*B*C but still needs three terms of its own for 011, 101, 110.
        {"full adder", {"01101001", "00010111"}, Form::Dnf, 7, 18, 0},
        // The same output twice: each term serves both.
        {"twins", {"0111", "0111"}, Form::Dnf, 2, 2, 2},
        // x = A*b, y = A*b + a*B: x's term comes free with y.
        {"half shared", {"0010", "0110"}, Form::Dnf, 2, 4, 1},
        // Constant outputs: 0 needs no term, 1 the empty one.
        {"constants", {"0000", "1111"}, Form::Dnf, 1, 0, 0},
        // KNF: x is 0 on 00-, y on 000 alone; x could use y's clause but
        // still needs its own for 001.
        {"knf shared clause", {"00111111", "01111111"}, Form::Knf, 2, 5, 0},
    };
    for (const Case& c : cases) {
        const Outputs outputs = FromColumns(c.columns);
        const MultiOutputResult result = MinimiseMultiOutput(outputs, c.form);
        SCOPED_TRACE(c.name);
        ExpectSound(outputs, c.form, result);
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.Terms(), c.terms);
        EXPECT_EQ(result.literals, c.literals);
        EXPECT_EQ(std::count_if(result.terms.begin(), result.terms.end(), [](const auto& t) { return t.Shared(); }),
                  c.shared);
    }
}

// Counts over the limit that the walk from the minimum settles with no
// search node at all (the count's nodes set to one): a symmetric function,
// whose cheapest covers lie in orbits under swaps of its inputs, and the
// 4x4 multiplier, whose terms have substitutes of the same cost. Both
// counts ran out of their 20 000 nodes before the walk.
TEST(MultiOutputMinimum, CountsOverTheLimitNeedNoSearch)
{
    struct Case {
        const char* name;
        int n, k;
        long long (*value)(int row);  // the outputs of a row, bit j for output j
        int terms;
        int literals;
    };
    const Case cases[] = {
        {"1, 3, 4, 5, 7 or 8 ones of eight", 8, 1,
         [](int row) { return static_cast<long long>((0b110111010 >> std::popcount(static_cast<unsigned>(row))) & 1); },
         72, 456},
        {"4x4 multiplier", 8, 8, [](int row) { return static_cast<long long>((row >> 4) * (row & 15)); }, 121, 702},
    };
    for (const Case& c : cases) {
        const Outputs outputs = OutputsOfValues(c.n, c.k, c.value);
        MultiOutputParams params;
        params.count_work_limit = 1;
        const MultiOutputResult result = MinimiseMultiOutput(outputs, Form::Dnf, params);
        SCOPED_TRACE(c.name);
        ExpectSound(outputs, Form::Dnf, result);
        EXPECT_TRUE(result.proved);
        EXPECT_EQ(result.Terms(), c.terms);
        EXPECT_EQ(result.literals, c.literals);
        ASSERT_TRUE(result.solutions);
        EXPECT_TRUE(result.solutions->complete);
        EXPECT_TRUE(result.solutions->more);
        EXPECT_EQ(result.stats.count_nodes, 0);
    }
}

// The seven-segment decoder's sizes, counted by hand from its covers:
// shared, 7 terms of two literals and B*c*D (17 AND inputs) and 28 OR
// inputs; alone, 25 terms with 42 literals and 58 gate inputs.
TEST(MultiOutputMinimum, SizesSharedAndAlone)
{
    const char* const digits[10] = {"1111110", "0110000", "1101101", "1111001", "0110011",
                                    "1011011", "1011111", "1110000", "1111111", "1111011"};
    std::vector<std::string> columns(7, std::string(16, '-'));
    for (int row = 0; row < 10; ++row)
        for (std::size_t segment = 0; segment < 7; ++segment)
            columns[segment][static_cast<std::size_t>(row)] = digits[row][segment];
    const Outputs outputs = FromColumns(columns);
    const MultiOutputResult result = MinimiseMultiOutput(outputs, Form::Dnf);
    ExpectSound(outputs, Form::Dnf, result);
    EXPECT_EQ(termwerk::exact::SharedSize(result), (termwerk::exact::CircuitSize{9, 18, 45}));
    EXPECT_EQ(termwerk::exact::SeparateSize(outputs, Form::Dnf), (termwerk::exact::CircuitSize{25, 42, 58}));
}

TEST(MultiOutputMinimum, RefusesWhatItCannotTake)
{
    const TruthFunction three = *FunctionFromColumn("01100110");
    const TruthFunction two = *FunctionFromColumn("0110");
    EXPECT_THROW(MinimiseMultiOutput({}, Form::Dnf), std::invalid_argument);
    EXPECT_THROW(MinimiseMultiOutput({three, two}, Form::Dnf), std::invalid_argument);
    EXPECT_THROW(MinimiseMultiOutput(Outputs(65, two), Form::Dnf), std::invalid_argument);
    EXPECT_NO_THROW(MinimiseMultiOutput(Outputs(64, two), Form::Dnf));
}

// The integer program over the multi-output primes found by the definition's
// fast form, solved by the cbc program: cost 65536 per term plus literals.
std::int64_t CostByCbc(const Outputs& outputs, Form form, const std::string& stem)
{
    const auto primes = detail::MultiOutputPrimes(outputs, form);
    std::ostringstream lp;
    lp << "Minimize\n obj:";
    for (std::size_t j = 0; j < primes.size(); ++j)
        lp << ObjectiveTerm(65536 + primes[j].cube.Literals(), j);
    lp << "\nSubject To\n";
    for (std::size_t k = 0; k < outputs.size(); ++k) {
        const RowSet on = outputs[k].OnSet(form);
        for (int r = on.Next(); r < RowSet::kRows; r = on.Next(r + 1)) {
            lp << " r" << k << '_' << r << ":";
            for (std::size_t j = 0; j < primes.size(); ++j)
                if (((primes[j].tag >> k) & 1U) != 0 && primes[j].cube.Contains(r))
                    lp << " + x" << j;
            lp << " >= 1\n";
        }
    }
    return SolveWithCbcProgram(lp.str(), primes.size(), stem).value_or(-1);
}

TEST(MultiOutputMinimum, EqualsCbcsIntegerProgram)
{
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    std::mt19937_64 random(3204);
    for (int i = 0; i < 12; ++i) {
        const int n = 5 + i % 3;
        const int k = 2 + i % 5;
        const Form form = i % 2 == 0 ? Form::Dnf : Form::Knf;
        const Outputs outputs = RandomOutputs(random, n, k, 300 + 30 * (i % 4), 80 * (i % 3));
        MultiOutputParams params;
        params.count_solutions = false;
        const MultiOutputResult result = MinimiseMultiOutput(outputs, form, params);
        SCOPED_TRACE("case " + std::to_string(i) + " (seed 3204): " + Describe(outputs, form));
        ExpectSound(outputs, form, result);
        ASSERT_TRUE(result.proved);
        const std::int64_t cost = CostByCbc(outputs, form, testing::TempDir() + "multi_" + std::to_string(i));
        ASSERT_GE(cost, 0) << "cbc gave no optimum";
        EXPECT_EQ(result.Terms(), cost / 65536);
        EXPECT_EQ(result.literals, cost % 65536);
    }
}

// Charts of hundreds of primes, whose objective the program's reader takes
// only when it is broken into short lines; both reach the relaxation, the
// symmetric one with the swaps of its inputs, the multiplier's KNF with its
// cuts and search.
TEST(MultiOutputMinimum, EqualsCbcsIntegerProgramOnWideCharts)
{
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    struct Case {
        const char* name;
        int n, k;
        long long (*value)(int row);  // the outputs of a row, bit j for output j
        Form form;
    };
    const Case cases[] = {
        {"1, 3, 4, 5, 7 or 8 ones of eight", 8, 1,
         [](int row) { return static_cast<long long>((0b110111010 >> std::popcount(static_cast<unsigned>(row))) & 1); },
         Form::Dnf},
        {"4x4 multiplier", 8, 8, [](int row) { return static_cast<long long>((row >> 4) * (row & 15)); }, Form::Knf},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Outputs outputs = OutputsOfValues(c.n, c.k, c.value);
        MultiOutputParams params;
        params.count_solutions = false;
        const MultiOutputResult result = MinimiseMultiOutput(outputs, c.form, params);
        SCOPED_TRACE(c.name);
        ExpectSound(outputs, c.form, result);
        ASSERT_TRUE(result.proved);
        EXPECT_GT(result.stats.linear_programs, 0) << "the own search settled it; pick a harder case";
        ASSERT_GT(detail::MultiOutputPrimes(outputs, c.form).size(), 400U);
        const std::int64_t cost = CostByCbc(outputs, c.form, testing::TempDir() + "multi_wide_" + std::to_string(i));
        ASSERT_GE(cost, 0) << "cbc gave no optimum";
        EXPECT_EQ(result.Terms(), cost / 65536);
        EXPECT_EQ(result.literals, cost % 65536);
    }
}

// The own search given one node: the relaxation (on a narrow core) or CBC
// (on a wide one) finishes the proof, and the answer is the one the own
// search finds with all the work it wants.
TEST(MultiOutputMinimum, TailsGiveTheSameMinimum)
{
    struct Tail {
        const char* name;
        int relaxation_columns;  // the widest core the relaxation takes
    };
    for (const Tail& tail : {Tail{"relaxation", 1000}, Tail{"CBC", 0}}) {
        std::mt19937_64 random(3205);
        int tails = 0;
        for (int i = 0; i < 6; ++i) {
            const Outputs outputs = RandomOutputs(random, 6, 3 + i % 3, 450, 60);
            MultiOutputParams alone;
            alone.count_solutions = false;
            alone.search_nodes = alone.work_limit;
            MultiOutputParams short_search = alone;
            short_search.search_nodes = 1;
            short_search.relaxation_columns = tail.relaxation_columns;
            const MultiOutputResult a = MinimiseMultiOutput(outputs, Form::Dnf, alone);
            const MultiOutputResult b = MinimiseMultiOutput(outputs, Form::Dnf, short_search);
            SCOPED_TRACE(std::string(tail.name) + ", case " + std::to_string(i) +
                         " (seed 3205): " + Describe(outputs, Form::Dnf));
            ASSERT_TRUE(a.proved);
            ASSERT_FALSE(a.stats.cbc_used);
            ASSERT_EQ(a.stats.linear_programs, 0);
            ExpectSound(outputs, Form::Dnf, b);
            EXPECT_TRUE(b.proved);
            // One node settles a core only where the first cover meets the bound.
            const bool reached = b.stats.cbc_used || b.stats.linear_programs > 0;
            EXPECT_EQ(reached, a.stats.nodes > 1);
            if (tail.relaxation_columns == 0)
                EXPECT_EQ(b.stats.linear_programs, 0);
            else
                EXPECT_EQ(b.stats.linear_programs > 0, reached);
            tails += reached ? 1 : 0;
            EXPECT_EQ(b.Terms(), a.Terms());
            EXPECT_EQ(b.literals, a.literals);
            // The same cover on a second call: one thread, fixed seeds.
            const MultiOutputResult again = MinimiseMultiOutput(outputs, Form::Dnf, short_search);
            EXPECT_EQ(again.terms, b.terms);
            EXPECT_EQ(again.expressions, b.expressions);
            EXPECT_EQ(again.stats.cbc_nodes, b.stats.cbc_nodes);
            EXPECT_EQ(again.stats.linear_programs, b.stats.linear_programs);
        }
        EXPECT_GT(tails, 0) << "no case reached the " << tail.name;
    }
}

// With no work allowed past the reductions the cover is still a cover, and
// said to be unproved.
TEST(MultiOutputMinimum, WorkLimitLeavesACoverUnproved)
{
    std::mt19937_64 random(3206);
    const Outputs outputs = RandomOutputs(random, 7, 4, 480, 50);
    MultiOutputParams params;
    params.work_limit = 1;
    params.search_nodes = 1;
    const MultiOutputResult result = MinimiseMultiOutput(outputs, Form::Dnf, params);
    ExpectSound(outputs, Form::Dnf, result);
    ASSERT_GT(result.stats.core_rows, 0) << "the reductions settled it; pick another seed";
    EXPECT_FALSE(result.proved);
    EXPECT_FALSE(result.solutions);
}

// The shared cover written as one PLA file reads back as every output, its
// free rows included.
TEST(MultiOutputMinimum, WrittenPlaReadsBackAsEveryOutput)
{
    std::mt19937_64 random(3207);
    for (int i = 0; i < 20; ++i) {
        const int n = 3 + i % 6;
        const int k = 1 + i % 7;
        const Outputs outputs = RandomOutputs(random, n, k, 350, 120);
        MultiOutputParams params;
        params.count_solutions = false;
        const MultiOutputResult result = MinimiseMultiOutput(outputs, Form::Dnf, params);
        std::vector<pla::PlaCoverOutput> covers;
        for (int j = 0; j < k; ++j)
            covers.push_back({"Q" + std::to_string(j), result.expressions[static_cast<std::size_t>(j)],
                              outputs[static_cast<std::size_t>(j)].free});
        const std::string text = pla::WritePla(pla::DefaultInputNames(n), covers);
        const auto read = pla::ReadPla(text);
        ASSERT_TRUE(std::holds_alternative<pla::Pla>(read)) << text;
        const pla::Pla& pla = std::get<pla::Pla>(read);
        SCOPED_TRACE("case " + std::to_string(i) + " (seed 3207)");
        ASSERT_EQ(pla.outputs.size(), outputs.size());
        for (int j = 0; j < k; ++j)
            EXPECT_EQ(pla.outputs[static_cast<std::size_t>(j)], outputs[static_cast<std::size_t>(j)]) << "output " << j;
        // One product line per distinct term, with a 1 for each output it serves.
        int products = 0;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const auto space = line.find(' ');
            if (!line.empty() && line[0] != '.' && line[0] != '#' && space != std::string::npos &&
                line.find('1', space) != std::string::npos)
                ++products;
        }
        EXPECT_EQ(products, result.Terms()) << text;
    }
}

}  // namespace

}  // namespace termwerk::exact
