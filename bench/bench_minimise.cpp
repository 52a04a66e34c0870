// The whole minimise run (lists, merge passes, reduction, report texts) on
// eight-variable functions, DNF and KNF, on an in-memory window.

#include <benchmark/benchmark.h>

#include <string>

#include "eight_variables.hpp"
#include "minimise/minimise_run.hpp"

namespace {

using namespace bench;

void BM_Run(benchmark::State& state)
{
    termwerk::MemoryWindow window = EightVariables(static_cast<Function>(state.range(0)));
    for (auto _ : state) {
        termwerk::minimise::RunMinimise(window);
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

BENCHMARK_MAIN();
