// Many functions per call: the batch runner with the exact solver over
// 10,000 seeded random eight-variable functions (density one half), as
// `termwerk-cli --batch --exact` runs them, on one thread and on every core.
// Reported: functions per second (items_per_second) and per thread.

#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "batch/batch_runner.hpp"
#include "batch/batch_solvers.hpp"

namespace {

constexpr int kFunctions = 10000;

const std::string& Input()
{
    static const std::string text = [] {
        std::mt19937 rng(20261215);
        std::bernoulli_distribution one(0.5);
        std::string lines;
        for (int i = 0; i < kFunctions; ++i) {
            for (int row = 0; row < 256; ++row)
                lines += one(rng) ? '1' : '0';
            lines += '\n';
        }
        return lines;
    }();
    return text;
}

void BM_BatchExact(benchmark::State& state)
{
    const int jobs = static_cast<int>(state.range(0));
    const BatchSolver solve = ExactBatchSolver();
    for (auto _ : state) {
        std::istringstream in(Input());
        std::ostringstream out, err;
        const BatchSummary summary = RunBatch(in, out, err, solve, {jobs, 4096, ""});
        if (summary.functions != kFunctions)
            state.SkipWithError("not every function answered");
        benchmark::DoNotOptimize(out.str().data());
    }
    state.SetItemsProcessed(state.iterations() * kFunctions);
    state.counters["per_thread"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFunctions / jobs, benchmark::Counter::kIsRate);
}

void Jobs(benchmark::internal::Benchmark* b)
{
    b->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1)
        b->Arg(cores);
}

}  // namespace

BENCHMARK(BM_BatchExact)->Apply(Jobs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
