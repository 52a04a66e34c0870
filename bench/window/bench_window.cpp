// Eight variables through the window: the count switch builds the 257-row
// table, the output column is filled with a seeded random function, and
// "Erstellen und Minimieren" fills the list and the report. The window is
// shown on the offscreen platform, so every repaint of the run is real.

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

#include "ui/Main_unit.hpp"

namespace {

constexpr unsigned kSeed = 20240615;

QStringList RandomOutputColumn(int rows)
{
    std::mt19937 generator(kSeed);
    std::bernoulli_distribution one(0.5);
    QStringList column;
    for (int r = 0; r < rows; ++r)
        column << (one(generator) ? QStringLiteral("1") : QStringLiteral("0"));
    return column;
}

void BM_EightVariablesMinimisedThroughTheWindow(benchmark::State& state)
{
    TForm1 form;
    form.show();
    QApplication::processEvents();
    const QStringList outputs = RandomOutputColumn(256);

    for (auto _ : state) {
        state.PauseTiming();
        // Back to one variable, so that choosing eight is a real change.
        form.AnzahlVar_RadioGroup->SetItemIndex(0);
        state.ResumeTiming();

        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        StringGrid& grid = *form.StringGrid_DCBA;
        for (int r = 1; r <= 256; ++r)
            grid.SetCell(9, r, outputs[r - 1]);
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
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
