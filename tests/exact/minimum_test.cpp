/*
 * Checks the exact minimiser's covers, solution counts, solution lists and recorded steps. For
 * four variables a breadth-first table gives the fewest terms and literals of every function, and
 * the minimiser must match it in both forms. Larger functions are tested for soundness: the right
 * function, only primes, nothing droppable. Solution counts are compared with trying every subset
 * of the primes, and listed solutions must agree with the count. The last test walks the steps in
 * order, carrying the chart from one to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "exact/minimum.hpp"
#include "exact/primes.hpp"
#include "exact/text.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

using detail::PrimeCubes;

namespace {

// The fewest cubes whose union is exactly g, then the fewest literals, for
// every function g of four variables, found without prime terms: a
// breadth-first search over unions of cubes. A function first reached at
// level k needs k cubes; its literals are the least over every function of
// level k - 1 plus one cube, which is final once that level is done.
struct Cost {
    // -1 marks a function not reached yet; the search uses it to tell a first visit from a cheaper
    // one.
    int terms = -1;
    int literals = 0;
};

// The index is the function itself, one bit per row. The table is static, so the search runs once,
// at the first call.
const std::vector<Cost>& FewestCubesOfFour()
{
    static const std::vector<Cost> table = [] {
        std::vector<std::pair<std::uint16_t, int>> cubes;  // rows, literals
        // value runs through the submasks of care down to 0: for care 0b101 they are 5, 4, 1, 0.
        // That makes 3^4 = 81 cubes. The break after 0 is needed, as (0 - 1) & care would start
        // again at care.
        for (int care = 0; care < 16; ++care)
            for (int value = care;; value = (value - 1) & care) {
                const Cube cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
                cubes.emplace_back(static_cast<std::uint16_t>(cube.Rows(4).Words()[0]), cube.Literals());
                if (value == 0)
                    break;
            }
        std::vector<Cost> best(65536);
        best[0] = {0, 0};
        std::vector<int> level = {0};
        // Each function enters a level once, so the levels run dry and the loop ends. The
        // single-row cubes (care 15) make every function reachable, so no entry keeps -1.
        for (int terms = 1; !level.empty(); ++terms) {
            std::vector<int> next;
            for (const int g : level)
                for (const auto& [rows, literals] : cubes) {
                    // A cube inside g gives h == g, whose terms is one below the current level, so
                    // neither branch below touches it.
                    const int h = g | rows;
                    Cost& cost = best[static_cast<std::size_t>(h)];
                    const int candidate = best[static_cast<std::size_t>(g)].literals + literals;
                    if (cost.terms < 0) {
                        cost = {terms, candidate};
                        next.push_back(h);
                    } else if (cost.terms == terms && candidate < cost.literals) {
                        cost.literals = candidate;
                    }
                }
            level = std::move(next);
        }
        return best;
    }();
    return table;
}

// The least (terms, literals) over every function between `ones` and
// ones | free.
Cost FewestCubesBetween(std::uint16_t ones, std::uint16_t free)
{
    Cost best{1 << 20, 0};
    // Tries every setting of the free rows, none included. With ones 0x0001 and free 0x0002, sub 2
    // gives rows 0 and 1, one cube of three literals, and sub 0 gives row 0 alone, one cube of
    // four; the result is {1, 3}.
    for (int sub = free;; sub = (sub - 1) & free) {
        const Cost c = FewestCubesOfFour()[static_cast<std::size_t>(ones | sub)];
        if (c.terms < best.terms || (c.terms == best.terms && c.literals < best.literals))
            best = c;
        if (sub == 0)
            break;
    }
    return best;
}

TruthFunction FourVariables(std::uint16_t ones, std::uint16_t free)
{
    TruthFunction f;
    f.n = 4;
    f.ones = RowSet::FromWords({ones, 0, 0, 0});
    f.free = RowSet::FromWords({free, 0, 0, 0});
    return f;
}

// Whether a cube is prime among `allowed`: it fits and no cube with one
// literal less does.
bool IsPrimeOf(const Cube& cube, int n, const RowSet& allowed)
{
    if (!cube.Rows(n).SubsetOf(allowed))
        return false;
    // One literal at a time is enough: if a cube wider by several literals fitted, the cubes
    // between would lie inside it and fit too. A cube without literals is prime whenever it fits.
    for (int bit = 0; bit < n; ++bit)
        if ((cube.care >> bit) & 1U) {
            // The value bit goes with the care bit, so that value stays within care: care 0b011,
            // value 0b010 without bit 1 becomes care 0b001, value 0.
            const Cube wider{static_cast<std::uint8_t>(cube.care & ~(1 << bit)),
                             static_cast<std::uint8_t>(cube.value & ~(1 << bit))};
            if (wider.Rows(n).SubsetOf(allowed))
                return false;
        }
    return true;
}

// Equal to the function, only primes, no term can be dropped, in CoverOrder,
// and the counts add up.
void ExpectSoundCover(const ExactResult& r, const TruthFunction& f, Form form, const std::string& what)
{
    SCOPED_TRACE(what);
    EXPECT_TRUE(Equals(r.cover, f, form));
    // Primes may spread over free rows, so they are judged against on-rows and free rows together.
    const RowSet allowed = f.OnSet(form) | f.free;
    int literals = 0;
    for (std::size_t i = 0; i < r.cover.size(); ++i) {
        EXPECT_TRUE(IsPrimeOf(r.cover[i], f.n, allowed)) << ProductLiterals(r.cover[i], f.n);
        std::vector<Cube> without = r.cover;
        without.erase(without.begin() + static_cast<std::ptrdiff_t>(i));
        // This also catches a repeated term, which the order check below would let through.
        EXPECT_FALSE(Equals(without, f, form)) << "droppable: " << ProductLiterals(r.cover[i], f.n);
        literals += r.cover[i].Literals();
    }
    EXPECT_TRUE(std::is_sorted(r.cover.begin(), r.cover.end(), CoverOrder));
    EXPECT_EQ(r.terms, static_cast<int>(r.cover.size()));
    EXPECT_EQ(r.literals, literals);
}

// Every subset of the primes that covers and costs the minimum, when there
// are few enough primes to try them all.
int BruteForceSolutionCount(const ExactResult& r, const TruthFunction& f)
{
    // The shift is on 32 bits and 2^count subsets are tried, so count must stay small; the random
    // test skips charts of more than 20 primes, about a million subsets. With no primes the loop
    // still runs once, for the empty cover.
    const std::size_t count = r.primes.size();
    int solutions = 0;
    for (std::uint32_t subset = 0; subset < (1U << count); ++subset) {
        // The minimum is taken from r, so this checks the number of solutions, not the minimum
        // itself. Column 11100111 has six primes and so 64 subsets; 20 of them have three terms,
        // and two of those cover.
        if (std::popcount(subset) != r.terms)
            continue;
        std::vector<Cube> cover;
        int literals = 0;
        for (std::size_t i = 0; i < count; ++i)
            if ((subset >> i) & 1U) {
                cover.push_back(r.primes[i]);
                literals += r.primes[i].Literals();
            }
        if (literals == r.literals && Equals(cover, f, r.form))
            ++solutions;
    }
    return solutions;
}

}  // namespace

TEST(MinimiseExact, EveryFunctionOfFourVariablesMatchesTheFewestCubes)
{
    // Free rows: none, one row, a diagonal, a whole quarter.
    for (const std::uint16_t free : {0x0000, 0x0001, 0x8421, 0x0F00}) {
        for (int ones = 0; ones < 65536; ++ones) {
            // A row cannot be both 1 and free. The four free sets leave 65536, 32768, 4096 and
            // 4096 functions.
            if ((ones & free) != 0)
                continue;
            const TruthFunction f = FourVariables(static_cast<std::uint16_t>(ones), free);
            // KNF is minimised as a cover of the zeros, with the same free rows. Ones 0x00FF and
            // free 0x0F00 leave zeros 0xF000.
            const auto zeros = static_cast<std::uint16_t>(~ones & ~free);
            for (const Form form : {Form::Dnf, Form::Knf}) {
                const ExactResult r = MinimiseExact(f, form, CoverOnly());
                const Cost expected =
                    FewestCubesBetween(form == Form::Dnf ? static_cast<std::uint16_t>(ones) : zeros, free);
                ASSERT_TRUE(r.proved);
                ASSERT_TRUE(Equals(r.cover, f, form)) << ColumnText(f);
                ASSERT_EQ(r.terms, expected.terms) << ColumnText(f) << (form == Form::Dnf ? " DNF" : " KNF");
                ASSERT_EQ(r.literals, expected.literals) << ColumnText(f) << (form == Form::Dnf ? " DNF" : " KNF");
            }
        }
    }
}

TEST(MinimiseExact, RandomFunctionsOfFiveToEightVariables)
{
    // The table stops at four variables, so a cover that is too large would show here only if it
    // also had a droppable or non-prime term, or came back unproved.
    for (int n = 5; n <= 8; ++n)
        for (std::uint32_t seed = 1; seed <= 12; ++seed)
            for (const double freeShare : {0.0, 0.2}) {
                const TruthFunction f = RandomFunction(n, seed, freeShare);
                for (const Form form : {Form::Dnf, Form::Knf}) {
                    const ExactResult r = MinimiseExact(f, form, CoverOnly());
                    EXPECT_TRUE(r.proved);
                    ExpectSoundCover(r, f, form,
                                     "n=" + std::to_string(n) + " seed=" + std::to_string(seed) +
                                         " free=" + std::to_string(freeShare) + " " + ColumnText(f));
                }
            }
}

TEST(MinimiseExact, SymmetricFunctionsOfEightVariables)
{
    struct Row {
        int weights;   // bit w: 1 for w ones among the inputs
        int dnfTerms;  // -1: not known by hand
    } const rows[] = {
        {0b010111010, 72},   // 1, 3, 4, 5 or 7 ones: 576 primes
        {0b000000001, 1},    // no ones: one product of eight literals
        {0b101010101, 128},  // even parity: no two rows merge
        {0b111111110, 8},    // any one: A+B+..+H
        {0b000011000, -1},   // three or four ones: soundness only
    };
    for (const Row& row : rows) {
        // The lowest bit stands for no ones at all. Even parity has 1 + 28 + 70 + 28 + 1 = 128
        // rows, hence its 128 terms.
        const TruthFunction f = SymmetricFunction(row.weights);
        for (const Form form : {Form::Dnf, Form::Knf}) {
            const ExactResult r = MinimiseExact(f, form, CoverOnly());
            const std::string what = "weights " + std::to_string(row.weights);
            EXPECT_TRUE(r.proved) << what;
            ExpectSoundCover(r, f, form, what);
            if (form == Form::Dnf && row.dnfTerms >= 0) {
                EXPECT_EQ(r.terms, row.dnfTerms) << what;
            }
        }
    }
    EXPECT_EQ(PrimeCubes(8, SymmetricFunction(0b010111010).ones).size(), 576U);
}

TEST(MinimiseExact, SolutionCountsMatchBruteForce)
{
    struct Row {
        const char* column;
        int solutions;  // -1: compare with brute force only
    } const rows[] = {
        {"11100111", 2},  // the cyclic chart a*b + B*c + A*C or a*c + b*C + A*B
        {"01101001", 1},  // parity: every row its own term
        {"11111111", 1},  // constant one: the empty product
        {"00000000", 1},  // constant zero: the empty cover
        {"1-0-", 1},     {"0111111111111110", -1}, {"11-0-11-00110110", -1},
    };
    for (const Row& row : rows) {
        const TruthFunction f = Fn(row.column);
        const ExactResult r = MinimiseExact(f, Form::Dnf);
        ASSERT_TRUE(r.solutions) << row.column;
        // The count can equal the brute-force one only if it was not cut at a limit.
        EXPECT_FALSE(r.solutions->more);
        EXPECT_EQ(r.solutions->count, BruteForceSolutionCount(r, f)) << row.column;
        if (row.solutions > 0) {
            EXPECT_EQ(r.solutions->count, row.solutions) << row.column;
        }
    }
    for (int n = 3; n <= 6; ++n)
        for (std::uint32_t seed = 1; seed <= 40; ++seed)
            for (const Form form : {Form::Dnf, Form::Knf}) {
                const TruthFunction f = RandomFunction(n, seed, 0.15);
                const ExactResult r = MinimiseExact(f, form);
                if (r.primes.size() > 20)
                    continue;
                ASSERT_TRUE(r.solutions);
                EXPECT_EQ(r.solutions->count, BruteForceSolutionCount(r, f))
                    << "n=" << n << " seed=" << seed << " " << ColumnText(f);
            }
}

TEST(MinimalSolutions, ListsEachMinimalCoverOnceInOrder)
{
    for (const char* column : {"11100111", "11-0-11-00110110", "1101101111011011"}) {
        const TruthFunction f = Fn(column);
        const ExactResult r = MinimiseExact(f, Form::Dnf);
        const MinimalCovers list = MinimalSolutions(r, 1000);
        EXPECT_TRUE(list.complete) << column;
        const auto& solutions = list.covers;
        ASSERT_TRUE(r.solutions);
        // As each cover is checked to be minimal and no two may be alike, a length equal to the
        // count means that no counted solution is left out.
        EXPECT_EQ(static_cast<int>(solutions.size()), r.solutions->count) << column;
        for (const auto& cover : solutions) {
            int literals = 0;
            for (const Cube& cube : cover)
                literals += cube.Literals();
            EXPECT_TRUE(Equals(cover, f, Form::Dnf)) << column;
            EXPECT_EQ(static_cast<int>(cover.size()), r.terms);
            EXPECT_EQ(literals, r.literals);
            EXPECT_TRUE(std::is_sorted(cover.begin(), cover.end(), CoverOrder));
        }
        const auto lexicographic = [](const std::vector<Cube>& a, const std::vector<Cube>& b) {
            return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), CoverOrder);
        };
        EXPECT_TRUE(std::is_sorted(solutions.begin(), solutions.end(), lexicographic));
        // Only neighbours are compared, which is enough because the order check above puts equal
        // covers side by side.
        EXPECT_EQ(std::adjacent_find(solutions.begin(), solutions.end()), solutions.end());
    }
}

TEST(MinimalSolutions, ManySolutionsStopAtTheLimit)
{
    const ExactResult r = MinimiseExact(SymmetricFunction(0b010111010), Form::Dnf);
    ASSERT_TRUE(r.solutions);
    EXPECT_TRUE(r.solutions->more);
    // Counting stops at 1000, so with more set the count is only a lower bound. The list below has
    // its own limit.
    EXPECT_EQ(r.solutions->count, 1000);
    const MinimalCovers seven = MinimalSolutions(r, 7);
    EXPECT_EQ(seven.covers.size(), 7U);
    EXPECT_TRUE(seven.more);
    EXPECT_FALSE(seven.complete);
}

TEST(MinimiseExact, AnExhaustedWorkLimitStillGivesACover)
{
    ExactParams params;
    params.work_limit = 0;
    // Counts the unproved runs, so that the test fails if the checks in the branch below never
    // ran.
    int cutShort = 0;
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        const TruthFunction f = RandomFunction(8, seed);
        const ExactResult r = MinimiseExact(f, Form::Dnf, params);
        EXPECT_TRUE(Equals(r.cover, f, Form::Dnf)) << "seed " << seed;
        if (!r.proved) {
            ++cutShort;
            // Without a proof the least cost is not known, so there is nothing to count or list,
            // although r.cover is still a valid cover.
            EXPECT_FALSE(r.solutions) << "seed " << seed;
            EXPECT_TRUE(MinimalSolutions(r, 10).covers.empty()) << "seed " << seed;
        }
    }
    // Most eight-variable charts need a search, which a zero work limit stops
    // after its first cover.
    EXPECT_GT(cutShort, 0);
}

// Replays the recorded steps: each one must be justified by the chart before it.
TEST(MinimiseExact, StepsReplayOnTheChart)
{
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        const TruthFunction f = RandomFunction(5 + static_cast<int>(seed % 4), seed, 0.1);
        const ExactResult r = MinimiseExact(f, Form::Dnf);
        SCOPED_TRACE("seed " + std::to_string(seed) + " " + ColumnText(f));
        ASSERT_FALSE(r.steps.empty());
        ASSERT_EQ(r.steps.back().kind, CoverStep::Kind::Result);
        // The replay starts with every prime open, none chosen and all on-rows uncovered.
        ChartState before{BitSet(r.primes.size(), true), BitSet(r.primes.size()), r.on};
        // Captures before by reference, so a term's rows are those still open at the current step.
        const auto rows = [&](int term) {
            return r.primes[static_cast<std::size_t>(term)].Rows(f.n) & before.open_rows;
        };
        for (const CoverStep& step : r.steps) {
            switch (step.kind) {
            case CoverStep::Kind::Essential: {
                ASSERT_TRUE(before.open_terms.Test(step.term));
                // No other open term may cover step.row. Terms already removed do not count, so
                // earlier reductions can make a term essential.
                for (std::size_t p = 0; p < r.primes.size(); ++p)
                    if (before.open_terms.Test(static_cast<int>(p)) && static_cast<int>(p) != step.term) {
                        EXPECT_FALSE(rows(static_cast<int>(p)).Test(step.row));
                    }
                EXPECT_EQ(step.settled, rows(step.term));
                EXPECT_EQ(step.after.open_rows, before.open_rows - step.settled);
                EXPECT_TRUE(step.after.chosen_terms.Test(step.term));
                break;
            }
            case CoverStep::Kind::RowDominated:
                // Whatever term settles by_row settles row as well, so row can leave the chart
                // without loosening it.
                for (std::size_t p = 0; p < r.primes.size(); ++p)
                    if (before.open_terms.Test(static_cast<int>(p)) && rows(static_cast<int>(p)).Test(step.by_row)) {
                        EXPECT_TRUE(rows(static_cast<int>(p)).Test(step.row));
                    }
                EXPECT_FALSE(step.after.open_rows.Test(step.row));
                break;
            case CoverStep::Kind::TermDominated:
                // Swapping the term for by_term loses no open row and adds no literals. by_term
                // must still be open, or two equal terms could each be removed on account of the
                // other.
                EXPECT_TRUE(before.open_terms.Test(step.by_term));
                EXPECT_TRUE(rows(step.term).SubsetOf(rows(step.by_term)));
                EXPECT_LE(r.primes[static_cast<std::size_t>(step.by_term)].Literals(),
                          r.primes[static_cast<std::size_t>(step.term)].Literals());
                EXPECT_FALSE(step.after.open_terms.Test(step.term));
                break;
            case CoverStep::Kind::Branch:
                // A branch has no reduction to replay, so only its figures are checked; a lower
                // bound above the final count would contradict the cover found.
                EXPECT_GE(step.branches, 1);
                EXPECT_LE(step.lower_bound, r.terms);
                break;
            case CoverStep::Kind::Result: {
                std::vector<Cube> chosen;
                for (std::size_t p = 0; p < r.primes.size(); ++p)
                    if (step.after.chosen_terms.Test(static_cast<int>(p)))
                        chosen.push_back(r.primes[p]);
                // Order matters here: the chosen terms are gathered by index, so r.primes must
                // list them in the order of the cover.
                EXPECT_EQ(chosen, r.cover);
                break;
            }
            }
            before = step.after;
        }
    }
}

}  // namespace termwerk::exact
