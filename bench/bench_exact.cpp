// The proved minimum of eight-variable functions: primes, reductions and the
// search with its proof; counting the minimal solutions is measured on its
// own. Times are CPU time of the whole process per call (the machine is
// shared, so wall time would measure the neighbours; the process and not the
// thread, so that work a solver library hands to threads of its own is
// counted too), reported as median, 99th percentile and maximum per set, with
// the slowest function named in the label. The hazard-free minimum
// (exact/hazard.hpp) runs on the same sets, with the number of functions
// whose reduced chart kept more than 256 rows. The hard set is data:
// bench/data/hard_set.txt (bench/hard_set_gen.cpp); so are the hunt's finds,
// bench/data/hunt.txt (bench/hunt.cpp), which join the seeded families of
// bench/families.hpp (`Family/…` and `HazardFreeFamily/…`, one benchmark per
// family, so each family's slowest function is named on its own line).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "exact/hazard.hpp"
#include "exact/heap.hpp"
#include "exact/minimum.hpp"
#include "families.hpp"
#include "hard_set.hpp"
#include "support/exact_builders.hpp"

namespace {

double ProcessCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

termwerk::exact::ExactParams Counting()
{
    termwerk::exact::ExactParams params;
    params.record_steps = false;
    return params;
}

using Minimiser = termwerk::exact::ExactResult (*)(const termwerk::exact::TruthFunction&, termwerk::exact::Form,
                                                   const termwerk::exact::ExactParams&);

// The hazard-free minimum with its whole counted work (nodes, linear
// programs and CBC's nodes) as its nodes, as the hunt counts it.
termwerk::exact::ExactResult HazardFree(const termwerk::exact::TruthFunction& f, termwerk::exact::Form form,
                                        const termwerk::exact::ExactParams& params)
{
    termwerk::exact::HazardFreeStats stats;
    termwerk::exact::ExactResult r = termwerk::exact::MinimiseHazardFree(f, form, params, &stats);
    r.stats.nodes = stats.Work();
    return r;
}

// The set a hard case belongs to, whatever its share of free rows.
std::string SetName(const HardCase& c) { return c.group.substr(0, c.group.find("-free")); }

// Runs every case once per iteration, timing each call in CPU time; the
// counters are per call, the label names the slowest function. With
// `by_set` each set of cases gets its own median, maximum and count of
// unproved covers as well ("sym-0,3,4,5 max_ms"), from the same calls:
// where one pass takes most of an hour, a second pass per set is not worth
// it.
void RunCases(benchmark::State& state, const std::vector<HardCase>& cases, const termwerk::exact::ExactParams& params,
              Minimiser minimise, bool by_set)
{
    std::vector<std::pair<double, std::size_t>> times;
    std::vector<bool> proved(cases.size());
    int unproved = 0;
    std::int64_t nodes = 0;
    for (auto _ : state) {
        times.clear();
        unproved = 0;
        nodes = 0;
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const double start = ProcessCpuMs();
            const termwerk::exact::ExactResult r = minimise(cases[i].f, cases[i].form, params);
            times.emplace_back(ProcessCpuMs() - start, i);
            proved[i] = r.proved;
            unproved += r.proved ? 0 : 1;
            nodes = std::max(nodes, r.stats.nodes);
            benchmark::DoNotOptimize(r.terms);
        }
        double total = 0;
        for (const auto& entry : times)
            total += entry.first;
        state.SetIterationTime(total / 1e3);
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(q * static_cast<double>(times.size())))].first;
    };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back().first;
    state.counters["unproved"] = unproved;
    state.counters["max_nodes"] = static_cast<double>(nodes);
    state.counters["functions"] = static_cast<double>(cases.size());
    if (minimise == &HazardFree) {
        int over = 0;
        for (const HardCase& c : cases)
            over += termwerk::exact::HazardFreeRowsLeft(c.f, c.form) > termwerk::exact::RowSet::kRows ? 1 : 0;
        state.counters["over_256_rows"] = over;
    }
    if (by_set) {
        std::map<std::string, std::vector<std::pair<double, std::size_t>>> sets;
        for (const auto& entry : times)  // ascending, so each set's list is too
            sets[SetName(cases[entry.second])].push_back(entry);
        for (const auto& [set, list] : sets) {
            state.counters[set + " median_ms"] = list[list.size() / 2].first;
            state.counters[set + " max_ms"] = list.back().first;
            state.counters[set + " unproved"] = static_cast<double>(
                std::count_if(list.begin(), list.end(), [&](const auto& entry) { return !proved[entry.second]; }));
        }
    }
    const HardCase& slowest = cases[times.back().second];
    state.SetLabel("slowest: " + slowest.group + " " + (slowest.form == termwerk::exact::Form::Dnf ? "DNF " : "KNF ") +
                   slowest.column);
}

std::vector<HardCase> RandomHalf()
{
    std::vector<HardCase> cases;
    for (std::uint32_t seed = 1; seed <= 101; ++seed) {
        const termwerk::exact::TruthFunction f = termwerk::RandomFunction(8, seed);
        for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf})
            cases.push_back({"random-0.5", form, f, termwerk::exact::ColumnText(f)});
    }
    return cases;
}

std::vector<HardCase> AllSymmetric()
{
    std::vector<HardCase> cases;
    for (int weights = 0; weights < 512; ++weights)
        for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf})
            cases.push_back({"symmetric", form, termwerk::exact::SymmetricFunction(weights),
                             termwerk::exact::ColumnText(termwerk::exact::SymmetricFunction(weights))});
    return cases;
}

void Register(const std::string& name, std::vector<HardCase> cases, const termwerk::exact::ExactParams& params,
              Minimiser minimise = &termwerk::exact::MinimiseExact, bool by_set = false)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [cases = std::move(cases), params, minimise, by_set](benchmark::State& state) {
                                     RunCases(state, cases, params, minimise, by_set);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1);
}

constexpr std::uint64_t kSeedsPerFamily = 25;

// Seeds 1 .. kSeedsPerFamily of each family in both forms, and what the hunt
// kept for it.
std::map<std::string, std::vector<HardCase>> Families(const std::vector<HardCase>& hunted)
{
    std::map<std::string, std::vector<HardCase>> sets;
    for (const families::Family& family : families::kFamilies) {
        auto& cases = sets[std::string(family.name)];
        for (std::uint64_t seed = 1; seed <= kSeedsPerFamily; ++seed) {
            const termwerk::exact::TruthFunction f = families::Make(family, seed);
            for (const termwerk::exact::Form form : {termwerk::exact::Form::Dnf, termwerk::exact::Form::Knf})
                cases.push_back({std::string(family.name) + " seed " + std::to_string(seed), form, f,
                                 termwerk::exact::ColumnText(f)});
        }
    }
    for (HardCase c : hunted) {
        const auto family = sets.find(c.group);
        if (family == sets.end())
            throw std::runtime_error("no family " + c.group + " for a line of " TERMWERK_HUNT);
        c.group += " hunt";
        family->second.push_back(std::move(c));
    }
    return sets;
}

// `--work_limit=N` (before Google Benchmark's own flags are read) caps each
// minimum at N nodes instead of the library's default: for a quick look at a
// solver that has not yet settled a family. Figures are taken without it.
std::int64_t TakeWorkLimit(int& argc, char** argv)
{
    std::int64_t limit = termwerk::exact::kDefaultWorkLimit;
    const std::string flag = "--work_limit=";
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]).rfind(flag, 0) == 0)
            limit = std::stoll(argv[i] + flag.size());
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    return limit;
}

}  // namespace

int main(int argc, char** argv)
{
    termwerk::exact::KeepFreedHeapForReuse();
    const std::int64_t workLimit = TakeWorkLimit(argc, argv);
    benchmark::Initialize(&argc, argv);
    termwerk::exact::ExactParams coverOnly = termwerk::CoverOnly();
    coverOnly.work_limit = workLimit;
    const auto families = Families(ReadHardSet(TERMWERK_HUNT));
    for (const auto& [family, cases] : families)
        Register("Family/" + family, cases, coverOnly);
    for (const auto& [family, cases] : families)
        Register("HazardFreeFamily/" + family, cases, coverOnly, &HazardFree);
    Register("ExactRandomHalf", RandomHalf(), termwerk::CoverOnly());
    Register("ExactAllSymmetric", AllSymmetric(), termwerk::CoverOnly());
    const std::vector<HardCase> hard = ReadHardSet(TERMWERK_HARD_SET);
    std::map<std::string, std::vector<HardCase>> groups;
    for (const HardCase& c : hard)
        groups[SetName(c)].push_back(c);
    Register("ExactHardSet/all", hard, termwerk::CoverOnly());
    for (auto& [group, cases] : groups)
        Register("ExactHardSet/" + group, cases, termwerk::CoverOnly());
    Register("CountHardSet/all", hard, Counting());
    for (auto& [group, cases] : groups)
        Register("CountHardSet/" + group, cases, Counting());
    Register("CountRandomHalf", RandomHalf(), Counting());
    Register("HazardFreeRandomHalf", RandomHalf(), termwerk::CoverOnly(), &HazardFree);
    Register("HazardFreeHardSet/all", hard, termwerk::CoverOnly(), &HazardFree, true);
    Register("HazardFreeCountHardSet/all", hard, Counting(), &HazardFree);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
