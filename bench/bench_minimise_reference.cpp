// The whole minimise run with the step-by-step algorithms (all pairs in each
// merge pass, every candidate evaluated on every row in each reduction call)
// on the largest function, timed once. It takes minutes, which is why the
// engine does not use them, and why `make bench` leaves it out: run it with
// `make bench-reference`.

#include <benchmark/benchmark.h>

#include "eight_variables.hpp"
#include "minimise/minimise_run.hpp"
#include "reference/reference.hpp"

namespace {

using namespace bench;

void BM_ReferenceRun(benchmark::State& state)
{
    termwerk::MemoryWindow window = EightVariables(static_cast<Function>(state.range(0)));
    const termwerk::minimise::MinimiseSteps reference{termwerk::ReferenceMergeUntilStable,
                                                      termwerk::ReferenceReduceTerms};
    for (auto _ : state) {
        termwerk::minimise::RunMinimise(window, reference);
        benchmark::DoNotOptimize(window.reportLines.data());
    }
}

}  // namespace

BENCHMARK(BM_ReferenceRun)->ArgName("function")->Arg(kSymmetric576)->Iterations(1)->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
