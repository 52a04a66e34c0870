// Many functions per call: the batch runner over 10,000 seeded random
// eight-variable functions (density one half), with the exact solver as
// `termwerk-cli --batch --exact` runs them and with the table's report as
// `termwerk-cli --batch` does, on one thread and on every core.
// Reported: functions per second of wall-clock time (items_per_second), the
// same per thread, and functions per second of processor time summed over
// all threads (per_cpu_second): on a machine shared with other work the
// wall-clock figures fall with the load, the processor-time one much less.

#include <benchmark/benchmark.h>

#include <ctime>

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

double ProcessSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void RunBatches(benchmark::State& state, const termwerk::batch::BatchSolver& solve)
{
    const int jobs = static_cast<int>(state.range(0));
    double processSeconds = 0;
    for (auto _ : state) {
        const double start = ProcessSeconds();
        std::istringstream in(Input());
        std::ostringstream out, err;
        const termwerk::batch::BatchSummary summary = termwerk::batch::RunBatch(in, out, err, solve, {jobs, 4096, ""});
        if (summary.functions != kFunctions)
            state.SkipWithError("not every function answered");
        benchmark::DoNotOptimize(out.str().data());
        processSeconds += ProcessSeconds() - start;
    }
    state.SetItemsProcessed(state.iterations() * kFunctions);
    state.counters["per_thread"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFunctions / jobs, benchmark::Counter::kIsRate);
    state.counters["per_cpu_second"] = static_cast<double>(state.iterations()) * kFunctions / processSeconds;
}

void BM_BatchExact(benchmark::State& state) { RunBatches(state, termwerk::batch::ExactBatchSolver()); }
void BM_BatchTable(benchmark::State& state) { RunBatches(state, termwerk::batch::TableBatchSolver()); }

void Jobs(benchmark::internal::Benchmark* b)
{
    b->Arg(1);
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    if (cores > 1)
        b->Arg(cores);
}

}  // namespace

BENCHMARK(BM_BatchExact)->Apply(Jobs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BM_BatchTable)->Apply(Jobs)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
