// The proved minimum of eight-variable functions: primes, reductions and the
// search with its proof; counting the minimal solutions is measured on its
// own. Times are CPU time of this thread per call (the machine is shared, so
// wall time would measure the neighbours), reported as median, 99th
// percentile and maximum per set, with the slowest function named in the
// label. The hazard-free minimum (exact/hazard.hpp) runs on the same sets,
// with the number of functions whose reduced chart kept more than 256 rows
// (those are not proved). The hard set is data: bench/data/hard_set.txt (bench/hard_set_gen.cpp).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "exact/hazard.hpp"
#include "exact/heap.hpp"
#include "exact/minimum.hpp"
#include "hard_set.hpp"
#include "support/exact_builders.hpp"

namespace {

double ThreadCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

ExactParams Counting()
{
    ExactParams params;
    params.record_steps = false;
    return params;
}

using Minimiser = ExactResult (*)(const TruthFunction&, Form, const ExactParams&);

// The set a hard case belongs to, whatever its share of free rows.
std::string SetName(const HardCase& c) { return c.group.substr(0, c.group.find("-free")); }

// Runs every case once per iteration, timing each call in CPU time; the
// counters are per call, the label names the slowest function. With
// `by_set` each set of cases gets its own median, maximum and count of
// unproved covers as well ("sym-0,3,4,5 max_ms"), from the same calls:
// where one pass takes most of an hour, a second pass per set is not worth
// it.
void RunCases(benchmark::State& state, const std::vector<HardCase>& cases, const ExactParams& params,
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
            const double start = ThreadCpuMs();
            const ExactResult r = minimise(cases[i].f, cases[i].form, params);
            times.emplace_back(ThreadCpuMs() - start, i);
            proved[i] = r.proved;
            unproved += r.proved ? 0 : 1;
            nodes = std::max(nodes, r.stats.nodes);
            benchmark::DoNotOptimize(r.terms);
        }
    }
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times[std::min(times.size() - 1, static_cast<std::size_t>(q * static_cast<double>(times.size())))].first; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = times.back().first;
    state.counters["unproved"] = unproved;
    state.counters["max_nodes"] = static_cast<double>(nodes);
    state.counters["functions"] = static_cast<double>(cases.size());
    if (minimise == &MinimiseHazardFree) {
        int over = 0;
        for (const HardCase& c : cases)
            over += HazardFreeRowsLeft(c.f, c.form) > RowSet::kRows ? 1 : 0;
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
    state.SetLabel("slowest: " + slowest.group + " " + (slowest.form == Form::Dnf ? "DNF " : "KNF ") + slowest.column);
}

std::vector<HardCase> RandomHalf()
{
    std::vector<HardCase> cases;
    for (std::uint32_t seed = 1; seed <= 101; ++seed) {
        const TruthFunction f = RandomFunction(8, seed);
        for (const Form form : {Form::Dnf, Form::Knf})
            cases.push_back({"random-0.5", form, f, ColumnText(f)});
    }
    return cases;
}

std::vector<HardCase> AllSymmetric()
{
    std::vector<HardCase> cases;
    for (int weights = 0; weights < 512; ++weights)
        for (const Form form : {Form::Dnf, Form::Knf})
            cases.push_back({"symmetric", form, Symmetric(weights), ColumnText(Symmetric(weights))});
    return cases;
}

void Register(const std::string& name, std::vector<HardCase> cases, const ExactParams& params,
              Minimiser minimise = &MinimiseExact, bool by_set = false)
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [cases = std::move(cases), params, minimise, by_set](benchmark::State& state) {
                                     RunCases(state, cases, params, minimise, by_set);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}

}  // namespace

int main(int argc, char** argv)
{
    KeepFreedHeapForReuse();
    benchmark::Initialize(&argc, argv);
    Register("ExactRandomHalf", RandomHalf(), CoverOnly());
    Register("ExactAllSymmetric", AllSymmetric(), CoverOnly());
    const std::vector<HardCase> hard = ReadHardSet(TERMWERK_HARD_SET);
    std::map<std::string, std::vector<HardCase>> groups;
    for (const HardCase& c : hard)
        groups[SetName(c)].push_back(c);
    Register("ExactHardSet/all", hard, CoverOnly());
    for (auto& [group, cases] : groups)
        Register("ExactHardSet/" + group, cases, CoverOnly());
    Register("CountHardSet/all", hard, Counting());
    for (auto& [group, cases] : groups)
        Register("CountHardSet/" + group, cases, Counting());
    Register("CountRandomHalf", RandomHalf(), Counting());
    Register("HazardFreeRandomHalf", RandomHalf(), CoverOnly(), &MinimiseHazardFree);
    Register("HazardFreeHardSet/all", hard, CoverOnly(), &MinimiseHazardFree, true);
    Register("HazardFreeCountHardSet/all", hard, Counting(), &MinimiseHazardFree);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
