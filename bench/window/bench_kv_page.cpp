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
#include <benchmark/benchmark.h>

#include "ui/Main_unit.hpp"
#include "ui/kv/kv_model.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/kv/kv_view.hpp"
#include "window_bench_support.hpp"

namespace {

void BM_EightVariablesOnTheKvPage(benchmark::State& state)
{
    termwerk::ui::TForm1 form;
    form.show();
    QApplication::processEvents();
    auto* page = form.findChild<termwerk::ui::KvPage*>();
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
        SetOutputColumn(form, outputs);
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
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreen(argc, argv); }
