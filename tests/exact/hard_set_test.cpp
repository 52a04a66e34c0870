// The exact minimum on the hard eight-variable functions (bench/data/
// hard_set.txt): checked against an integer program solved by CBC, the same
// whatever the machine does meanwhile, and the functions that once went
// unproved.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <optional>
#include <vector>

#include "bench/families.hpp"
#include "bench/hard_set.hpp"
#include "exact/hazard.hpp"
#include "exact/minimum.hpp"
#include "support/cbc_program.hpp"
#include "support/exact_builders.hpp"
#include "support/near_symmetric.hpp"

namespace termwerk::exact {

namespace {

// The prime cubes found the slow way: every cube inside the rows a cover may
// touch, kept when no cube with one literal less is.
std::vector<Cube> PrimesByTrial(const TruthFunction& f, Form form)
{
    const RowSet allowed = f.OnSet(form) | f.free;
    const auto fits = [&](const Cube& c) { return c.Rows(f.n).SubsetOf(allowed); };
    std::vector<Cube> primes;
    for (int care = 0; care < (1 << f.n); ++care)
        for (int value = care;; value = (value - 1) & care) {
            const Cube cube{static_cast<std::uint8_t>(care), static_cast<std::uint8_t>(value)};
            bool prime = fits(cube);
            for (int bit = 0; prime && bit < f.n; ++bit)
                if ((care >> bit) & 1)
                    prime = !fits(Cube{static_cast<std::uint8_t>(care & ~(1 << bit)),
                                       static_cast<std::uint8_t>(value & ~(1 << bit))});
            if (prime)
                primes.push_back(cube);
            if (value == 0)
                break;
        }
    return primes;
}

struct IpAnswer {
    int terms = -1;
    int literals = -1;
};

// The covering problem as an integer program with the cost 4096 per term
// plus its literals, solved by CBC. With `hazard_free` every pair of
// neighbouring on-rows must also lie in one chosen prime.
IpAnswer SolveWithCbc(const TruthFunction& f, Form form, const std::string& stem, bool hazard_free = false)
{
    const std::vector<Cube> primes = PrimesByTrial(f, form);
    const RowSet on = f.OnSet(form);
    std::ostringstream lp;
    lp << "Minimize\n obj:";
    for (std::size_t j = 0; j < primes.size(); ++j)
        lp << ObjectiveTerm(4096 + primes[j].Literals(), j);
    lp << "\nSubject To\n";
    for (int r = 0; r < (1 << f.n); ++r) {
        if (!on.Test(r))
            continue;
        lp << " r" << r << ":";
        for (std::size_t j = 0; j < primes.size(); ++j)
            if (primes[j].Contains(r))
                lp << " + x" << j;
        lp << " >= 1\n";
        for (int other = 0; hazard_free && other < (1 << f.n); ++other) {
            if (!on.Test(other) || std::popcount(static_cast<unsigned>(r ^ other)) != 1 || other < r)
                continue;
            lp << " p" << r << '_' << other << ":";
            for (std::size_t j = 0; j < primes.size(); ++j)
                if (primes[j].Contains(r) && primes[j].Contains(other))
                    lp << " + x" << j;
            lp << " >= 1\n";
        }
    }
    const std::optional<long long> cost = SolveWithCbcProgram(lp.str(), primes.size(), stem);
    if (!cost)
        return {};
    return {static_cast<int>(*cost / 4096), static_cast<int>(*cost % 4096)};
}

// What `run` returns while other threads keep every core busy.
template <typename Run>
auto WithEveryCoreBusy(const Run& run)
{
    std::atomic<bool> stop{false};
    std::vector<std::thread> burners;
    for (unsigned t = 0; t < std::max(2U, std::thread::hardware_concurrency()); ++t)
        burners.emplace_back([&] {
            volatile unsigned long spin = 0;
            while (!stop.load(std::memory_order_relaxed))
                spin = spin + 1;
        });
    auto result = run();
    stop = true;
    for (std::thread& t : burners)
        t.join();
    return result;
}

TruthFunction FromHex(const std::string& hex)
{
    TruthFunction f;
    f.n = 8;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const int digit = std::stoi(hex.substr(hex.size() - 1 - i, 1), nullptr, 16);
        for (int b = 0; b < 4; ++b)
            if ((digit >> b) & 1)
                f.ones.Set(static_cast<int>(4 * i) + b);
    }
    return f;
}

}  // namespace

TEST(HardSet, SampleAgreesWithAnIntegerProgram)
{
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    const std::vector<HardCase> cases = ReadHardSet(TERMWERK_HARD_SET);
    std::mt19937 random(16);
    for (int i = 0; i < 8; ++i) {
        const HardCase& c = cases[random() % cases.size()];
        const ExactResult r = MinimiseExact(c.f, c.form, CoverOnly());
        const IpAnswer ip = SolveWithCbc(c.f, c.form, testing::TempDir() + "hard_set_" + std::to_string(i));
        EXPECT_TRUE(r.proved) << c.column;
        EXPECT_EQ(r.terms, ip.terms) << c.group << ' ' << c.column;
        EXPECT_EQ(r.literals, ip.literals) << c.group << ' ' << c.column;
    }
}

// The dense functions whose hazard-free charts the search alone takes
// thousands of nodes over (up to 39 000): closed by the relaxation with
// Gomory's cuts, and the minimum must be CBC's.
TEST(HardSet, HazardFreeAgreesWithAnIntegerProgram)
{
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    const std::vector<HardCase> cases = ReadHardSet(TERMWERK_HARD_SET);
    // Dense DNFs whose charts the bit-row search alone took thousands of
    // nodes over, and two dense charts of more than 256 rows that only the
    // search on the relaxation proves.
    struct Kind {
        const char* group;
        int fewest_rows;
        int most_rows;
        int wanted;
    };
    for (const Kind& kind : {Kind{"dense-0.8-free0", 185, RowSet::kRows, 4}, Kind{"dense-0.9-free", 257, 1024, 2}}) {
        SCOPED_TRACE(kind.group);
        int checked = 0;
        for (std::size_t i = 0; i < cases.size() && checked < kind.wanted; ++i) {
            const HardCase& c = cases[i];
            if (c.group.rfind(kind.group, 0) != 0 || c.form != Form::Dnf)
                continue;
            const int rows = HazardFreeRowsLeft(c.f, c.form);
            if (rows < kind.fewest_rows || rows > kind.most_rows)
                continue;
            ++checked;
            const ExactResult r = MinimiseHazardFree(c.f, c.form, CoverOnly());
            const IpAnswer ip =
                SolveWithCbc(c.f, c.form, testing::TempDir() + "hazard_free_" + std::to_string(i), true);
            EXPECT_TRUE(r.proved) << c.column;
            EXPECT_EQ(r.terms, ip.terms) << c.column;
            EXPECT_EQ(r.literals, ip.literals) << c.column;
        }
        EXPECT_EQ(checked, kind.wanted);
    }
}

// A near-symmetric function with free rows (the hunt's, bench/data/hunt.txt)
// whose hazard-free chart keeps 370 rows: its fewest terms took CBC some 300
// nodes and their fewest literals some 800, and with 100 nodes a stage it
// stayed unproved. The minimum is the cbc program's on the integer program
// of the pairs.
TEST(HardSet, HazardFreeTailNeedsCbcsNodes)
{
    const TruthFunction f =
        Fn("1000-0-100010111000001110111111100010-110-1111-1-1111111-111111000010111011111110111111111-"
           "1111001111--11--1-11011111110111010-0000101110-1-11110111111111-11110011111111111111-"
           "1111111011-01-00011-1111111111101-1111101110100011-111101--010001110-00010000-10");
    ASSERT_GT(HazardFreeRowsLeft(f, Form::Dnf), RowSet::kRows);
    HazardFreeStats stats;
    const ExactResult r = MinimiseHazardFree(f, Form::Dnf, CoverOnly(), &stats);
    EXPECT_TRUE(r.proved) << stats.report();
    EXPECT_GT(stats.branch_and_cut_nodes, 100) << stats.report();
    EXPECT_TRUE(Equals(r.cover, f, Form::Dnf));
    EXPECT_TRUE(StaticHazards(f, Form::Dnf, r.cover).empty());
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    const IpAnswer ip = SolveWithCbc(f, Form::Dnf, testing::TempDir() + "hazard_free_tail", true);
    EXPECT_EQ(r.terms, ip.terms);
    EXPECT_EQ(r.literals, ip.literals);
}

// No result may depend on the clock: with a work limit low enough to cut the
// search and the counting short, the result is the same, node for node,
// while other threads keep every core busy.
TEST(HardSet, ResultsAreTheSameUnderLoad)
{
    const std::vector<HardCase> cases = ReadHardSet(TERMWERK_HARD_SET);
    std::vector<const HardCase*> sample;
    for (std::size_t i = 0; i < cases.size(); i += cases.size() / 12)
        sample.push_back(&cases[i]);
    ExactParams low;
    low.work_limit = 20;
    low.count_work_limit = 40;
    const auto run = [&] {
        std::vector<ExactResult> results;
        for (const HardCase* c : sample)
            results.push_back(MinimiseExact(c->f, c->form, low));
        return results;
    };
    const std::vector<ExactResult> idle = run();
    const std::vector<ExactResult> busy = WithEveryCoreBusy(run);
    int cut = 0;
    for (std::size_t i = 0; i < sample.size(); ++i) {
        const ExactResult& a = idle[i];
        const ExactResult& b = busy[i];
        EXPECT_EQ(a.cover, b.cover) << sample[i]->column;
        EXPECT_EQ(a.proved, b.proved) << sample[i]->column;
        EXPECT_EQ(a.stats.Work(), b.stats.Work()) << sample[i]->column;
        ASSERT_EQ(a.solutions.has_value(), b.solutions.has_value());
        if (a.solutions) {
            EXPECT_EQ(a.solutions->count, b.solutions->count) << sample[i]->column;
            EXPECT_EQ(a.solutions->complete, b.solutions->complete) << sample[i]->column;
            EXPECT_GE(a.solutions->count, 1) << sample[i]->column;
        }
        cut += a.proved && (!a.solutions || a.solutions->complete) ? 0 : 1;
    }
    EXPECT_GT(cut, 0) << "the limit should cut some of the sample short";
}

TEST(HardSet, FunctionsThatOnceWentUnproved)
{
    // Symmetric functions ("1 when 0, 3, 4 or 5 of the eight inputs are 1",
    // weights as bits) with one row changed. Row 68 stayed unproved at the
    // work limit in both, with a cover of one term too many; the others
    // needed most of it. The relaxation's dive finds the minimal cover.
    struct Row {
        int weights;
        int changed;
        int terms;
        int literals;
    };
    for (const Row& row : {Row{0b000111001, 3, 57, 338}, Row{0b000111001, 68, 57, 338}, Row{0b000111001, 72, 57, 338},
                           Row{0b010111010, 68, 72, 456}, Row{0b010111010, 125, 72, 456}}) {
        TruthFunction nearSymmetric = SymmetricFunction(row.weights);
        if (nearSymmetric.ones.Test(row.changed))
            nearSymmetric.ones.Reset(row.changed);
        else
            nearSymmetric.ones.Set(row.changed);
        const ExactResult near = MinimiseExact(nearSymmetric, Form::Dnf, CoverOnly());
        const std::string what = "weights " + std::to_string(row.weights) + ", row " + std::to_string(row.changed);
        EXPECT_TRUE(near.proved) << what;
        EXPECT_EQ(near.terms, row.terms) << what;
        EXPECT_EQ(near.literals, row.literals) << what;
        EXPECT_TRUE(Equals(near.cover, nearSymmetric, Form::Dnf)) << what;
    }

    // Its count once read "mindestens 0 Lösungen".
    const TruthFunction counted = FromHex("a38d786fec397ec74cbd8bb7a68ac213b2368c3350dbb5e3c46f45db4984f27c");
    const ExactResult r = MinimiseExact(counted, Form::Dnf);
    ASSERT_TRUE(r.proved);
    ASSERT_TRUE(r.solutions);
    EXPECT_GE(r.solutions->count, 1);
    const MinimalCovers list = MinimalSolutions(r, 1000);
    ASSERT_FALSE(list.covers.empty());
    for (const auto& cover : list.covers)
        EXPECT_TRUE(Equals(cover, counted, Form::Dnf));
}

TEST(HardSet, CountOfANearSymmetricFunctionIsComplete)
{
    // "0, 3, 4 or 5 ones" with row 68 changed: counting its 57-term covers
    // once ran into the work limit after a million nodes with none found
    // (the heading then said "mindestens 1"). It has more than 1000.
    TruthFunction f = SymmetricFunction(0b000111001);
    f.ones.Set(68);
    const ExactResult r = MinimiseExact(f, Form::Dnf);
    ASSERT_TRUE(r.proved);
    ASSERT_TRUE(r.solutions);
    EXPECT_TRUE(r.solutions->complete);
    EXPECT_TRUE(r.solutions->more);
    EXPECT_EQ(r.solutions->count, 1000);
    // The steps page's first choices are settled too, each by a search of
    // its own (they once used up the work limit, after 100 s).
    const auto branch = std::find_if(r.steps.begin(), r.steps.end(),
                                     [](const CoverStep& s) { return s.kind == CoverStep::Kind::Branch; });
    ASSERT_NE(branch, r.steps.end());
    ASSERT_FALSE(branch->tries.empty());
    int fewest = 1000;
    for (const CoverStep::Try& t : branch->tries) {
        EXPECT_NE(t.best_terms, -1) << "term " << t.term;
        if (t.best_terms > 0)
            fewest = std::min(fewest, t.best_terms);
    }
    // The best first choice leads to the minimum: every term but the
    // essential ones chosen before the search.
    const auto essentials = std::count_if(r.steps.begin(), r.steps.end(),
                                          [](const CoverStep& s) { return s.kind == CoverStep::Kind::Essential; });
    EXPECT_EQ(fewest, r.terms - static_cast<int>(essentials));

    const MinimalCovers list = MinimalSolutions(r, 1000);
    EXPECT_TRUE(list.more);
    ASSERT_EQ(list.covers.size(), 1000U);
    const std::set<std::vector<Cube>> distinct(list.covers.begin(), list.covers.end());
    EXPECT_EQ(distinct.size(), list.covers.size());
    for (const auto& cover : list.covers) {
        int literals = 0;
        for (const Cube& cube : cover)
            literals += cube.Literals();
        EXPECT_EQ(cover.size(), 57U);
        EXPECT_EQ(literals, r.literals);
        EXPECT_TRUE(Equals(cover, f, Form::Dnf));
    }
}

TEST(HardSet, CountsAgreeWithCountingOneCoverAtATime)
{
    // Counted, before charts were counted block by block and with the
    // relaxation, by visiting every minimal cover one by one. Rows of the
    // hard set by index.
    struct Row {
        std::size_t index;
        int count;
    };
    const std::vector<HardCase> cases = ReadHardSet(TERMWERK_HARD_SET);
    for (const Row& row : {Row{4, 864}, Row{94, 288}, Row{184, 624}, Row{276, 36}, Row{1896, 85}}) {
        ASSERT_LT(row.index, cases.size());
        const HardCase& c = cases[row.index];
        ExactParams params = CoverOnly();
        params.count_solutions = true;
        const ExactResult r = MinimiseExact(c.f, c.form, params);
        ASSERT_TRUE(r.solutions) << c.column;
        EXPECT_TRUE(r.solutions->complete) << c.column;
        EXPECT_FALSE(r.solutions->more) << c.column;
        EXPECT_EQ(r.solutions->count, row.count) << c.group << ' ' << c.column;
        EXPECT_EQ(MinimalSolutions(r, 1000).covers.size(), static_cast<std::size_t>(row.count)) << c.column;
    }
}

// Near-symmetric functions with free rows, a family the hard set lacked: our
// own search stalled on them for a minute and ended unproved (at 30 000
// nodes 22 of 60 such functions were unproved, one of them 15 literals
// above the minimum). The chart goes to CBC's branch and cut once the search
// has spent its share; the minimum below is the cbc program's.
TEST(HardSet, NearSymmetricFunctionsWithFreeRowsAreProved)
{
    struct Row {
        const char* column;
        int terms;
        int literals;
    };
    const Row rows[] = {
        {kNearSymmetric02348Seed26, 44, 255}, {kNearSymmetric02348Seed14, 50, 264},
        {kNearSymmetric02348Seed20, 51, 277}, {kNearSymmetric02348Seed6, 57, 313},
        {kNearSymmetric2345Seed16, 40, 172},  {kNearSymmetric2345Seed9, 43, 209},
    };
    for (const Row& row : rows) {
        const TruthFunction f = Fn(row.column);
        const ExactResult r = MinimiseExact(f, Form::Dnf, CoverOnly());
        const std::string what = row.column;
        EXPECT_TRUE(r.proved) << what;
        EXPECT_EQ(r.terms, row.terms) << what;
        EXPECT_EQ(r.literals, row.literals) << what;
        EXPECT_TRUE(Equals(r.cover, f, Form::Dnf)) << what;
    }
}

// The same families, drawn afresh by the benchmark's generator
// (bench/families.hpp), against the cbc program: every result
// proved, and the same terms and literals.
TEST(HardSet, NearSymmetricFunctionsAgreeWithAnIntegerProgram)
{
    if (!HasCbc())
        GTEST_SKIP() << "cbc is not installed (Debian: coinor-cbc)";
    for (std::uint32_t seed = 1000; seed < 1004; ++seed) {
        for (const int weights : {families::kWeights02348, families::kWeights2345}) {
            const families::NearSymmetric family{weights, 1 + static_cast<int>(seed % 5),
                                                 10 + static_cast<int>(seed * 7 % 21), seed};
            const TruthFunction f = families::Make(family);
            const ExactResult r = MinimiseExact(f, Form::Dnf, CoverOnly());
            const IpAnswer ip =
                SolveWithCbc(f, Form::Dnf, testing::TempDir() + "near_symmetric_" + std::to_string(seed));
            const std::string what = families::Describe(family);
            EXPECT_TRUE(r.proved) << what;
            EXPECT_EQ(r.terms, ip.terms) << what;
            EXPECT_EQ(r.literals, ip.literals) << what;
        }
    }
}

// The tail CBC settles is a function of the input too: the same cover and
// the same count of nodes idle, under load, and after other calls of CBC in
// the same process (its seeds are set for each call, not left to what ran
// before).
TEST(HardSet, BranchAndCutGivesTheSameAnswerUnderLoad)
{
    const TruthFunction f = Fn(kNearSymmetric2345Seed9);
    const ExactResult idle = MinimiseExact(f, Form::Dnf, CoverOnly());
    ASSERT_GT(idle.stats.Work(), 200) << "the search alone should not settle it";
    MinimiseExact(Fn(kNearSymmetric02348Seed6), Form::Dnf, CoverOnly());
    const ExactResult busy = WithEveryCoreBusy([&] { return MinimiseExact(f, Form::Dnf, CoverOnly()); });
    EXPECT_TRUE(idle.proved);
    EXPECT_EQ(idle.cover, busy.cover);
    EXPECT_EQ(idle.proved, busy.proved);
    EXPECT_EQ(idle.stats.Work(), busy.stats.Work());
}

}  // namespace termwerk::exact
