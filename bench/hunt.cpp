// The hunt for hard functions, kept as data: bench/data/hunt.txt, read by
// bench_exact next to the hard set, in the same format ("<group> <form>
// <column>", the group being the family the function was grown from).
//   make hunt        (hunt > bench/data/hunt.txt; about a quarter of an hour)
//
// Climbs on counted work, never on time, so the same program finds the same
// functions on any machine and under any load: the work of a function is the
// search nodes its minimum took (each linear program and each of CBC's
// nodes counts one: ExactStats::Work(), HazardFreeStats::Work()), plain or
// hazard-free. For every family of
// bench/families.hpp and both minima:
// 1. screen the family's first seeds, in both forms, and take the worst few;
// 2. from each, climb: change one row (flip a cared row, or, where the
//    family has free rows, trade a free row for a cared one so the share of
//    free rows stays), and keep the change when the work does not fall
//    (sideways moves cross the plateaus where the reductions settle
//    everything and the work is 0);
// 3. write the function the climb ends on.
// Every family gets the same budget, so the tail is looked for wherever it
// lies and not only where the last hunt found it. Each run is capped at
// `--limit` nodes; a function that reaches it counts as the worst there is.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "exact/hazard.hpp"
#include "exact/minimum.hpp"
#include "families.hpp"

namespace {

struct HuntParams {
    int seeds = 16;              // screened per family
    int climbs = 2;              // climbs per family and minimum, from the worst seeds
    int steps = 40;              // changes tried per climb
    std::int64_t limit = 10000;  // nodes per minimum
};

enum class Minimum { Plain, HazardFree };

struct Candidate {
    termwerk::exact::TruthFunction f;
    termwerk::exact::Form form = termwerk::exact::Form::Dnf;
    std::int64_t work = 0;
    std::uint64_t seed = 0;
};

std::int64_t Work(const termwerk::exact::TruthFunction& f, termwerk::exact::Form form, Minimum minimum,
                  std::int64_t limit)
{
    termwerk::exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    params.work_limit = limit;
    termwerk::exact::HazardFreeStats stats;
    const termwerk::exact::ExactResult r = minimum == Minimum::Plain
                                               ? termwerk::exact::MinimiseExact(f, form, params)
                                               : termwerk::exact::MinimiseHazardFree(f, form, params, &stats);
    const std::int64_t work = minimum == Minimum::Plain ? r.stats.Work() : stats.Work();
    return r.proved ? work : std::max(work, limit);
}

// One row changed; the share of free rows stays.
termwerk::exact::TruthFunction Neighbour(const termwerk::exact::TruthFunction& f, std::mt19937_64& engine)
{
    termwerk::exact::TruthFunction g = f;
    if (f.free.Any() && termwerk::exercise::DrawBelow(engine, 2) == 0) {
        int freed = 0;
        int cared = 0;
        do
            freed = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256));
        while (!f.free.Test(freed));
        do
            cared = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256));
        while (f.free.Test(cared));
        g.free.Reset(freed);
        if (termwerk::exercise::DrawBelow(engine, 2) == 0)
            g.ones.Set(freed);
        g.ones.Reset(cared);
        g.free.Set(cared);
        return g;
    }
    int v = 0;
    do
        v = static_cast<int>(termwerk::exercise::DrawBelow(engine, 256));
    while (f.free.Test(v));
    if (g.ones.Test(v))
        g.ones.Reset(v);
    else
        g.ones.Set(v);
    return g;
}

Candidate Climb(Candidate best, Minimum minimum, const HuntParams& params, std::mt19937_64& engine)
{
    for (int step = 0; step < params.steps && best.work < params.limit; ++step) {
        const termwerk::exact::TruthFunction g = Neighbour(best.f, engine);
        const std::int64_t work = Work(g, best.form, minimum, params.limit);
        if (work >= best.work) {
            best.f = g;
            best.work = work;
        }
    }
    return best;
}

std::int64_t Number(const char* text)
{
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 1) {
        std::fprintf(stderr, "hunt: not a positive number: %s\n", text);
        std::exit(2);
    }
    return value;
}

}  // namespace

int main(int argc, char** argv)
{
    // `hunt --list N`: seeds 1 .. N of every family in both forms, in the
    // format of hunt.txt, for the peers' comparison (scripts/bench_peers.py).
    if (argc == 3 && std::strcmp(argv[1], "--list") == 0) {
        const std::int64_t seeds = Number(argv[2]);
        for (const families::Family& family : families::kFamilies)
            for (std::int64_t seed = 1; seed <= seeds; ++seed) {
                const termwerk::exact::TruthFunction f = families::Make(family, static_cast<std::uint64_t>(seed));
                for (const char* form : {"DNF", "KNF"})
                    std::printf("# seed %lld\n%s %s %s\n", static_cast<long long>(seed),
                                std::string(family.name).c_str(), form, termwerk::exact::ColumnText(f).c_str());
            }
        return 0;
    }
    HuntParams params;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::int64_t value = Number(argv[i + 1]);
        if (std::strcmp(argv[i], "--seeds") == 0)
            params.seeds = static_cast<int>(value);
        else if (std::strcmp(argv[i], "--climbs") == 0)
            params.climbs = static_cast<int>(value);
        else if (std::strcmp(argv[i], "--steps") == 0)
            params.steps = static_cast<int>(value);
        else if (std::strcmp(argv[i], "--limit") == 0)
            params.limit = value;
        else {
            std::fprintf(stderr,
                         "usage: hunt [--seeds N] [--climbs N] [--steps N] [--limit NODES]\n"
                         "       hunt --list SEEDS\n");
            return 2;
        }
    }
    std::printf(
        "# written by hunt (bench/hunt.cpp) --seeds %d --climbs %d --steps %d --limit %lld;\n"
        "# family form column; the comment above each line: minimum, seed, nodes when found\n",
        params.seeds, params.climbs, params.steps, static_cast<long long>(params.limit));
    std::mt19937_64 engine(20261217);
    for (const families::Family& family : families::kFamilies) {
        for (const Minimum minimum : {Minimum::Plain, Minimum::HazardFree}) {
            std::vector<Candidate> screened;
            for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(params.seeds); ++seed) {
                const termwerk::exact::TruthFunction f = families::Make(family, seed);
                for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf})
                    screened.push_back({f, form, Work(f, form, minimum, params.limit), seed});
            }
            // The worst first; among equals the lower seed, so the order is fixed.
            std::stable_sort(screened.begin(), screened.end(),
                             [](const Candidate& a, const Candidate& b) { return a.work > b.work; });
            const char* name = minimum == Minimum::Plain ? "plain" : "hazard-free";
            const int climbs = std::min<int>(params.climbs, static_cast<int>(screened.size()));
            for (int c = 0; c < climbs; ++c) {
                const Candidate found = Climb(screened[c], minimum, params, engine);
                std::printf("# %s, from seed %llu, %lld nodes (seed alone %lld)\n%s %s %s\n", name,
                            static_cast<unsigned long long>(found.seed), static_cast<long long>(found.work),
                            static_cast<long long>(screened[c].work), std::string(family.name).c_str(),
                            found.form == termwerk::exact::Form::Dnf ? "DNF" : "KNF",
                            termwerk::exact::ColumnText(found.f).c_str());
                std::fflush(stdout);
            }
        }
    }
}
