// The proved minimum of eight-variable functions: prime generation, the
// reductions and the branch and bound, with the steps recorded as the
// window will use them. Solution counting is measured on its own.
//
// The figures that matter per function set are in the counters: the median
// and the slowest single function, timed one call at a time.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

#include "exact/minimum.hpp"
#include "support/exact_builders.hpp"

namespace {

TruthFunction Random8(std::uint32_t seed)
{
    std::mt19937 random(seed);
    TruthFunction f;
    f.n = 8;
    for (int v = 0; v < 256; ++v)
        if (std::bernoulli_distribution(0.5)(random))
            f.ones.Set(v);
    return f;
}

// 1, 3, 4, 5 or 7 ones: 576 prime terms, 72 in the minimum.
const TruthFunction kSymmetric576 = Symmetric(0b010111010);

ExactParams CoverOnly()
{
    ExactParams params;
    params.count_solutions = false;
    return params;
}

struct Case {
    TruthFunction f;
    Form form;
};

// Runs every case once per iteration, timing each call; reports the median
// and slowest call in milliseconds, and how many were not proved.
void RunCases(benchmark::State& state, const std::vector<Case>& cases, const ExactParams& params)
{
    std::vector<double> times;
    int unproved = 0;
    for (auto _ : state) {
        for (const Case& c : cases) {
            const auto start = std::chrono::steady_clock::now();
            const ExactResult r = MinimiseExact(c.f, c.form, params);
            times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            unproved += r.proved ? 0 : 1;
            benchmark::DoNotOptimize(r.terms);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["slowest_ms"] = times.back();
    state.counters["unproved"] = unproved;
    state.counters["functions"] = static_cast<double>(cases.size());
}

void BM_ExactDnfRandom8(benchmark::State& state)
{
    std::vector<Case> cases;
    for (std::uint32_t seed = 1; seed <= 101; ++seed)
        cases.push_back({Random8(seed), Form::Dnf});
    RunCases(state, cases, CoverOnly());
}

void BM_ExactDnfSymmetric576(benchmark::State& state)
{
    int terms = 0;
    bool proved = true;
    for (auto _ : state) {
        const ExactResult r = MinimiseExact(kSymmetric576, Form::Dnf, CoverOnly());
        terms = r.terms;
        proved = proved && r.proved;
    }
    state.counters["terms"] = terms;
    state.counters["proved"] = proved ? 1 : 0;
}

void BM_ExactAllSymmetric8DnfKnf(benchmark::State& state)
{
    std::vector<Case> cases;
    for (int weights = 0; weights < 512; ++weights)
        for (const Form form : {Form::Dnf, Form::Knf})
            cases.push_back({Symmetric(weights), form});
    RunCases(state, cases, CoverOnly());
}

// Counting up to 1000 minimal solutions, after the minimum is known.
void BM_CountSolutionsRandom8(benchmark::State& state)
{
    std::vector<Case> cases;
    for (std::uint32_t seed = 1; seed <= 101; ++seed)
        cases.push_back({Random8(seed), Form::Dnf});
    RunCases(state, cases, ExactParams{});
}

void BM_CountSolutionsSymmetric576(benchmark::State& state)
{
    for (auto _ : state) {
        const ExactResult r = MinimiseExact(kSymmetric576, Form::Dnf);
        benchmark::DoNotOptimize(r.solutions);
    }
}

}  // namespace

BENCHMARK(BM_ExactDnfRandom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactDnfSymmetric576)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactAllSymmetric8DnfKnf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CountSolutionsRandom8)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSolutionsSymmetric576)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
