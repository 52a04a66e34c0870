// The whole minimise run (lists, merge passes, reduction, report texts) on
// eight-variable functions, DNF and KNF, on an in-memory window.

#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "minimise/memory_window.hpp"
#include "minimise/minimise_run.hpp"
#include "reference/reference.hpp"

namespace {

enum Function { kConstantOne, kParity, kRandom, kSymmetric576 };

// Row value v of eight variables is 1 when this says so.
bool IsOne(Function f, int v, std::mt19937& rng)
{
    const int ones = __builtin_popcount(static_cast<unsigned>(v));
    switch (f) {
    case kConstantOne:
        return true;
    case kParity:
        return ones % 2 == 1;
    case kRandom:
        return std::bernoulli_distribution(0.5)(rng);
    case kSymmetric576:
        return ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7;
    }
    return false;
}

MemoryWindow EightVariables(Function f)
{
    std::mt19937 rng(8);
    MemoryWindow window(8, true);
    for (int v = 0; v < 256; ++v) {
        window.SetOutput(v, IsOne(f, v, rng) ? "1" : "0");
    }
    return window;
}

void BM_Run(benchmark::State& state)
{
    MemoryWindow window = EightVariables(static_cast<Function>(state.range(0)));
    for (auto _ : state) {
        RunMinimise(window);
        benchmark::DoNotOptimize(window.reportLines.data());
    }
    state.counters["report_chars"] = [&window] {
        double chars = 0;
        for (const std::string& line : window.reportLines) {
            chars += static_cast<double>(line.size());
        }
        return chars;
    }();
}

// The step-by-step algorithms on the largest function, timed once: they take
// minutes, which is why the engine does not use them.
void BM_ReferenceRun(benchmark::State& state)
{
    MemoryWindow window = EightVariables(static_cast<Function>(state.range(0)));
    const MinimiseSteps reference{ReferenceMergeUntilStable, ReferenceReduce};
    for (auto _ : state) {
        RunMinimise(window, reference);
        benchmark::DoNotOptimize(window.reportLines.data());
    }
}

}  // namespace

BENCHMARK(BM_Run)
    ->ArgName("function")
    ->Arg(kConstantOne)
    ->Arg(kParity)
    ->Arg(kRandom)
    ->Arg(kSymmetric576)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK(BM_ReferenceRun)
    ->ArgName("function")
    ->Arg(kSymmetric576)
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
