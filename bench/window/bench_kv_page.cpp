// The KV-Diagramm page at eight variables: the count switch builds the
// 257-row table, the output column gets a seeded random function, and the
// page is shown: the proved minimal cover, the table's result for the
// comparison, the 16 x 16 map with its outlines and the legend painted on the
// offscreen platform. The search for further minimal solutions runs on a
// worker thread after that; it is waited for outside the timing, so that it
// does not share the cores with the next iteration.

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

#include "ui/Main_unit.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"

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

void BM_EightVariablesOnTheKvPage(benchmark::State& state)
{
    TForm1 form;
    form.show();
    QApplication::processEvents();
    auto* page = form.findChild<KvPage*>();
    const QStringList outputs = RandomOutputColumn(256);

    for (auto _ : state) {
        state.PauseTiming();
        while (page->SearchingSolutions())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        // One variable shown, so that the page has to compute again for
        // eight; then back to the table.
        form.AnzahlVar_RadioGroup->SetItemIndex(0);
        form.TabbedNotebook1->setCurrentWidget(page);
        form.TabbedNotebook1->setCurrentIndex(0);
        state.ResumeTiming();

        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        StringGrid& grid = *form.StringGrid_DCBA;
        for (int r = 1; r <= 256; ++r)
            grid.SetCell(9, r, outputs[r - 1]);
        form.TabbedNotebook1->setCurrentWidget(page);
        page->Map->viewport()->repaint();
        page->Legend->viewport()->repaint();
        benchmark::DoNotOptimize(page->Model().Terms().data());
    }
    if (page->Model().Layout().n != 8 || page->Model().Terms().empty() || page->OutOfDate())
        state.SkipWithError("the page did not show the eight-variable map with its terms");
    state.counters["terms"] = static_cast<double>(page->Model().Terms().size());
}
// Fixed iterations: each one also waits, untimed, for a search of up to a
// second.
BENCHMARK(BM_EightVariablesOnTheKvPage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(8)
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
