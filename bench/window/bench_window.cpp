// Eight variables through the window: the count switch builds the 257-row
// table, the output column is filled with a seeded random function, and
// "Erstellen und Minimieren" fills the list and the report. The window is
// shown on the offscreen platform, so every repaint of the run is real.

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>

#include "ui/Main_unit.hpp"
#include "window_bench_support.hpp"

namespace {

void BM_EightVariablesMinimisedThroughTheWindow(benchmark::State& state)
{
    termwerk::ui::TForm1 form;
    form.show();
    QApplication::processEvents();
    const QStringList outputs = RandomOutputColumn(256);

    for (auto _ : state) {
        state.PauseTiming();
        // Back to one variable, so that choosing eight is a real change.
        form.AnzahlVar_RadioGroup->SetItemIndex(0);
        state.ResumeTiming();

        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        SetOutputColumn(form, outputs);
        form.Minimieren_BitBtn->Click();
        benchmark::DoNotOptimize(form.ListBox1);
    }
    if (form.VariableCount() != 8 || form.ListBox1->count() == 0 || form.AusgabeMemo->blockCount() < 4)
        state.SkipWithError("the run did not fill the list and the report");
    state.counters["list lines"] = form.ListBox1->count();
}
BENCHMARK(BM_EightVariablesMinimisedThroughTheWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreen(argc, argv); }
