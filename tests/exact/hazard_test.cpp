#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/families.hpp"
#include "exact/hazard.hpp"
#include "exact/text.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exact {

namespace {

// Rows of up to four variables as a 16-bit mask.
using Rows = std::uint16_t;

// The least hazard-free cover found without the library's primes or chart:
// every cube of n variables inside `allowed`, the maximal ones kept (a cube
// of a minimal cover can always be widened to one, which holds the same pairs
// with fewer literals); the requirements are each on-row and each pair of
// neighbouring on-rows; an iterative-deepening search tries, for the first
// requirement left, every kept cube holding it. The covers of the first depth
// that finds any are collected as sets, so that each is counted once.
struct Brute {
    int terms = 0;
    int literals = 0;
    int count = 0;
};

Brute BruteHazardFree(int n, Rows on, Rows allowed)
{
    struct Candidate {
        Rows rows;
        int literals;
    };
    std::vector<Candidate> inside;
    for (int care = 0; care < (1 << n); ++care)
        for (int value = 0; value < (1 << n); ++value) {
            if ((value & ~care) != 0)
                continue;
            Rows rows = 0;
            for (int r = 0; r < (1 << n); ++r)
                if ((r & care) == value)
                    rows = static_cast<Rows>(rows | (1U << r));
            if ((rows & ~allowed) == 0)
                inside.push_back({rows, std::popcount(static_cast<unsigned>(care))});
        }
    std::vector<Candidate> widest;
    for (const Candidate& c : inside) {
        const bool wider_exists = std::any_of(inside.begin(), inside.end(), [&](const Candidate& d) {
            return d.rows != c.rows && (c.rows & ~d.rows) == 0;
        });
        if (!wider_exists)
            widest.push_back(c);
    }
    std::vector<Rows> needs;
    for (int r = 0; r < (1 << n); ++r) {
        if (((on >> r) & 1) == 0)
            continue;
        needs.push_back(static_cast<Rows>(1U << r));
        for (int s = r + 1; s < (1 << n); ++s)
            if (((on >> s) & 1) != 0 && std::popcount(static_cast<unsigned>(r ^ s)) == 1)
                needs.push_back(static_cast<Rows>((1U << r) | (1U << s)));
    }
    std::set<std::uint64_t> found;
    const auto search = [&](auto&& self, std::uint64_t chosen, int depth) -> void {
        const auto open = std::find_if(needs.begin(), needs.end(), [&](Rows need) {
            for (std::size_t i = 0; i < widest.size(); ++i)
                if (((chosen >> i) & 1) != 0 && (need & ~widest[i].rows) == 0)
                    return false;
            return true;
        });
        if (open == needs.end()) {
            found.insert(chosen);
            return;
        }
        if (depth == 0)
            return;
        for (std::size_t i = 0; i < widest.size(); ++i)
            if ((*open & ~widest[i].rows) == 0)
                self(self, chosen | (std::uint64_t{1} << i), depth - 1);
    };
    Brute best;
    for (int depth = 0; found.empty(); ++depth) {
        search(search, 0, depth);
        best.terms = depth;
    }
    best.literals = 1 << 30;
    for (const std::uint64_t set : found) {
        int literals = 0;
        for (std::size_t i = 0; i < widest.size(); ++i)
            if (((set >> i) & 1) != 0)
                literals += widest[i].literals;
        if (literals < best.literals) {
            best.literals = literals;
            best.count = 0;
        }
        if (literals == best.literals)
            ++best.count;
    }
    return best;
}

// The hazards by a direct look at each pair of rows.
std::vector<Hazard> DirectHazards(int n, const RowSet& on, const std::vector<Cube>& cover)
{
    std::vector<Hazard> hazards;
    for (int a = 0; a < (1 << n); ++a)
        for (int k = 0; k < n; ++k) {
            const int b = a ^ (1 << (n - 1 - k));
            if (b < a || !on.Test(a) || !on.Test(b))
                continue;
            const bool held =
                std::any_of(cover.begin(), cover.end(), [&](const Cube& c) { return c.Contains(a) && c.Contains(b); });
            if (!held)
                hazards.push_back({a, b, k});
        }
    return hazards;
}

Rows Low16(const RowSet& rows) { return static_cast<Rows>(rows.Words()[0] & 0xFFFF); }

TruthFunction FunctionOf(int n, int ones, int free)
{
    TruthFunction f;
    f.n = n;
    f.ones = RowSet::FromWords({static_cast<std::uint64_t>(ones & ~free), 0, 0, 0});
    f.free = RowSet::FromWords({static_cast<std::uint64_t>(free), 0, 0, 0});
    return f;
}

// The hazard-free minimum of f in `form` against the brute force, and the
// hazards of the plain minimum against the direct check.
void ExpectAgreement(const TruthFunction& f, Form form)
{
    SCOPED_TRACE(ColumnText(f) + (form == Form::Dnf ? " DNF" : " KNF"));
    const RowSet on = f.OnSet(form);
    const ExactResult plain = MinimiseExact(f, form, CoverOnly());
    ASSERT_EQ(StaticHazards(f, form, plain.cover), DirectHazards(f.n, on, plain.cover));

    ExactParams params = CoverOnly();
    params.count_solutions = true;
    const ExactResult free = MinimiseHazardFree(f, form, params);
    const Brute brute = BruteHazardFree(f.n, Low16(on), Low16(on | f.free));
    ASSERT_TRUE(free.proved);
    ASSERT_TRUE(Equals(free.cover, f, form));
    ASSERT_TRUE(StaticHazards(f, form, free.cover).empty());
    ASSERT_EQ(free.terms, brute.terms);
    ASSERT_EQ(free.literals, brute.literals);
    ASSERT_TRUE(free.solutions && free.solutions->complete && !free.solutions->more);
    ASSERT_EQ(free.solutions->count, brute.count);
    ASSERT_GE(free.terms, plain.terms);
}

TEST(HazardFree, EveryFunctionOfUpToThreeVariablesWithEveryFreePattern)
{
    for (int n = 1; n <= 3; ++n) {
        const int rows = 1 << n;
        for (int ones = 0; ones < (1 << rows); ++ones)
            for (int free = 0; free < (1 << rows); ++free) {
                if ((ones & free) != 0)
                    continue;
                for (const Form form : {Form::Dnf, Form::Knf})
                    ExpectAgreement(FunctionOf(n, ones, free), form);
            }
    }
}

TEST(HazardFree, EveryFunctionOfFourVariables)
{
    for (const int free : {0x0000, 0x0001, 0x8421, 0x0F00})
        for (int ones = 0; ones < 65536; ++ones) {
            if ((ones & free) != 0)
                continue;
            for (const Form form : {Form::Dnf, Form::Knf})
                ExpectAgreement(FunctionOf(4, ones, free), form);
        }
}

// Textbook cases, written as the report writes the covers.
TEST(HazardFree, TextbookCases)
{
    struct Case {
        const char* column;
        Form form;
        const char* plain;    // the plain minimum
        const char* hazards;  // its hazards, one line each, joined by "; "
        const char* hazard_free;
    };
    const Case cases[] = {
        // x1x3 + x2¬x3 needs the consensus term x1x2.
        {"00100111", Form::Dnf, "(B*c)+(A*C)", "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C",
         "(B*c)+(A*C)+(A*B)"},
        // The same function's KNF: the 0-rows 0 and 1 lie in no common clause.
        {"00100111", Form::Knf, "(B+C)*(A+c)", "Hasard zwischen Zeile 0 (abc) und 1 (abC) bei Wechsel von C",
         "(A+B)*(B+C)*(A+c)"},
        // No hazard: the minimum stays.
        {"0111", Form::Dnf, "B+A", "", "B+A"},
        {"0001", Form::Dnf, "(A*B)", "", "(A*B)"},
        // A free row between the two terms: no pair of cared rows is left
        // open, so no consensus term is needed.
        {"001001-1", Form::Dnf, "(B*c)+(A*C)", "", "(B*c)+(A*C)"},
        // A free row that lets a wider term hold the pairs.
        {"001-0111", Form::Dnf, "B+(A*C)", "", "B+(A*C)"},
        // Parity: no two 1-rows are neighbours, nothing to hold.
        {"0110", Form::Dnf, "(a*B)+(A*b)", "", "(a*B)+(A*b)"},
        // Constants.
        {"0000", Form::Dnf, "0", "", "0"},
        {"1111", Form::Dnf, "1", "", "1"},
    };
    for (const Case& c : cases) {
        const TruthFunction f = Fn(c.column);
        SCOPED_TRACE(c.column);
        const ExactResult plain = MinimiseExact(f, c.form, CoverOnly());
        EXPECT_EQ(CoverExpression(plain.cover, f.n, c.form), c.plain);
        std::string lines;
        for (const Hazard& h : StaticHazards(f, c.form, plain.cover))
            lines += (lines.empty() ? "" : "; ") + HazardLine(h, f.n);
        EXPECT_EQ(lines, c.hazards);
        const ExactResult free = MinimiseHazardFree(f, c.form);
        EXPECT_EQ(CoverExpression(free.cover, f.n, c.form), c.hazard_free);
        EXPECT_TRUE(free.proved);
    }
}

// Eight variables: the hazard-free cover is a cover without hazards, and
// never smaller than the plain minimum; when the plain minimum has no
// hazards, it is the same size.
TEST(HazardFree, RandomFunctionsOfEightVariables)
{
    for (std::uint32_t seed = 1; seed <= 6; ++seed)
        for (const double freeShare : {0.0, 0.2}) {
            const TruthFunction f = RandomFunction(8, seed, freeShare);
            for (const Form form : {Form::Dnf, Form::Knf}) {
                SCOPED_TRACE(ColumnText(f));
                const ExactResult plain = MinimiseExact(f, form, CoverOnly());
                const ExactResult free = MinimiseHazardFree(f, form, CoverOnly());
                EXPECT_TRUE(Equals(free.cover, f, form));
                EXPECT_TRUE(StaticHazards(f, form, free.cover).empty());
                EXPECT_GE(free.terms, plain.terms);
                if (StaticHazards(f, form, plain.cover).empty()) {
                    EXPECT_EQ(free.terms, plain.terms);
                }
            }
        }
}

// Charts that keep more than 256 rows after the reductions are solved
// through the relaxation: the cover is hazard-free, proved minimal and
// counted by exchanges.
TEST(HazardFree, ChartsOfMoreThan256Rows)
{
    // Symmetric functions whose hazard-free charts keep 560 rows. The fewest
    // terms by hand: each row of weight 3 has five neighbouring pairs
    // upwards and every prime holding one holds exactly two of them, so
    // each such row needs three primes of its own (3 * 56 = 168), each of
    // six literals; "0, 3, 4 or 5 ones" also needs row 0 alone (eight
    // literals). With a row of weight two changed (545 rows left) the dives
    // end a term or two above the minimum, which the search on the
    // relaxation often did not find within its budget; the local search
    // does.
    struct Row {
        int weights;
        int changed;  // a row whose value is flipped, or -1
        int fewest_terms;
        int fewest_literals;
    } const rows[] = {
        {0b000111001, -1, 169, 1016},
        {0b000111000, -1, 168, 1008},
        {0b000111001, 3, 160, 953},
        {0b010111010, 5, 175, 1071},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("weights " + std::to_string(row.weights) + ", changed row " + std::to_string(row.changed));
        TruthFunction f = SymmetricFunction(row.weights);
        if (row.changed >= 0) {
            if (f.ones.Test(row.changed))
                f.ones.Reset(row.changed);
            else
                f.ones.Set(row.changed);
        }
        ASSERT_GT(HazardFreeRowsLeft(f, Form::Dnf), RowSet::kRows);
        const ExactResult free = MinimiseHazardFree(f, Form::Dnf);
        EXPECT_TRUE(Equals(free.cover, f, Form::Dnf));
        EXPECT_TRUE(StaticHazards(f, Form::Dnf, free.cover).empty());
        EXPECT_TRUE(free.proved);
        EXPECT_EQ(free.terms, row.fewest_terms);
        EXPECT_EQ(free.literals, row.fewest_literals);
        // Too wide for the count's search: counted by exchanges, which
        // settle a count only past the limit.
        ASSERT_TRUE(free.solutions);
        EXPECT_GE(free.solutions->count, 1);
        EXPECT_EQ(free.solutions->complete, free.solutions->more);
    }
}

// A caller that stops the search (a window whose function changed) still
// gets a hazard-free cover of the function, marked unproved.
TEST(HazardFree, AStoppedSearchStillGivesACover)
{
    const TruthFunction f = SymmetricFunction(0b000111001);
    ASSERT_GT(HazardFreeRowsLeft(f, Form::Dnf), RowSet::kRows);
    const std::atomic<bool> stop{true};
    ExactParams params;
    params.stop = &stop;
    const ExactResult free = MinimiseHazardFree(f, Form::Dnf, params);
    EXPECT_FALSE(free.proved);
    EXPECT_FALSE(free.solutions);
    EXPECT_TRUE(Equals(free.cover, f, Form::Dnf));
    EXPECT_TRUE(StaticHazards(f, Form::Dnf, free.cover).empty());
}

// Near-symmetric functions of the benchmark's family `hazard-sym` whose
// hazard-free charts keep 500 rows and more after the reductions. Seed 15
// went unproved while the cuts were drawn under the costs alone: each stage
// (the fewest terms, then the literals) needs its own. The minima of seeds
// 13 and 19 are CBC's on the integer program of the pairs; seed 15's fewest
// terms too (CBC did not finish its literals within 40 s).
TEST(HazardFree, NearSymmetricChartsOfFiveHundredRowsAreProved)
{
    const families::Family* family = families::Find("hazard-sym");
    ASSERT_NE(family, nullptr);
    struct Row {
        std::uint64_t seed;
        int terms;
        int literals;
    };
    for (const Row row : {Row{13, 108, 546}, Row{15, 171, 1044}, Row{19, 169, 1026}}) {
        SCOPED_TRACE("hazard-sym seed " + std::to_string(row.seed) + ", DNF");
        const TruthFunction f = families::Make(*family, row.seed);
        ASSERT_GT(HazardFreeRowsLeft(f, Form::Dnf), 500);
        ExactParams params;
        params.count_solutions = false;
        const ExactResult free = MinimiseHazardFree(f, Form::Dnf, params);
        EXPECT_TRUE(free.proved);
        EXPECT_EQ(free.terms, row.terms);
        EXPECT_EQ(free.literals, row.literals);
        EXPECT_TRUE(Equals(free.cover, f, Form::Dnf));
        EXPECT_TRUE(StaticHazards(f, Form::Dnf, free.cover).empty());
    }
}

// The window's page workers may solve on two threads at once, while COIN-OR
// keeps one generator of random numbers per process that each solve puts
// back to its start: two solves side by side must each give what it gives
// alone, the cover and every counter of the work. The functions' charts go
// through the relaxation (some 40 linear programs each).
TEST(HazardFree, TwoThreadsGiveWhatEachGivesAlone)
{
    const families::Family* family = families::Find("nearsym-free");
    ASSERT_NE(family, nullptr);
    const TruthFunction functions[] = {families::Make(*family, 14), families::Make(*family, 16)};
    struct Solved {
        ExactResult result;
        HazardFreeStats stats;
    };
    ExactParams params;
    params.count_solutions = false;
    Solved alone[2];
    for (int i = 0; i < 2; ++i) {
        alone[i].result = MinimiseHazardFree(functions[i], Form::Knf, params, &alone[i].stats);
        ASSERT_GT(alone[i].stats.linear_programs, 0);
    }
    // Each function on either thread, started together.
    for (int first = 0; first < 2; ++first) {
        Solved beside[2];
        std::thread a(
            [&] { beside[0].result = MinimiseHazardFree(functions[first], Form::Knf, params, &beside[0].stats); });
        std::thread b(
            [&] { beside[1].result = MinimiseHazardFree(functions[1 - first], Form::Knf, params, &beside[1].stats); });
        a.join();
        b.join();
        for (int t = 0; t < 2; ++t) {
            const Solved& expected = alone[t == 0 ? first : 1 - first];
            SCOPED_TRACE("thread " + std::to_string(t) + ", function " + std::to_string(t == 0 ? first : 1 - first));
            EXPECT_EQ(beside[t].result.cover, expected.result.cover);
            EXPECT_EQ(beside[t].result.proved, expected.result.proved);
            EXPECT_EQ(beside[t].stats.linear_programs, expected.stats.linear_programs);
            EXPECT_EQ(beside[t].stats.branch_and_cut_nodes, expected.stats.branch_and_cut_nodes);
            EXPECT_EQ(beside[t].stats.search_nodes, expected.stats.search_nodes);
        }
    }
}

}  // namespace

}  // namespace termwerk::exact
