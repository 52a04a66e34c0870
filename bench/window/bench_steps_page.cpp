// The page "Lösungsweg" on the hardest chart eight variables give: the
// function that is 1 exactly when 1, 3, 4, 5 or 7 of its inputs are 1 has
// 576 prime terms over 198 rows. Showing the page works the method out,
// fills the list and builds the chart; the page is then painted offscreen.

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <bit>

#include "ui/Main_unit.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_bench_support.hpp"

namespace {

struct EightVariableWindow {
    EightVariableWindow()
    {
        form.show();
        QApplication::processEvents();
        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        for (int v = 0; v < 256; ++v) {
            const int ones = std::popcount(static_cast<unsigned>(v));
            const bool one = ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7;
            form.StringGrid_DCBA->SetCell(9, v + 1, one ? QStringLiteral("1") : QStringLiteral("0"));
        }
        page = form.findChild<termwerk::ui::StepsPage*>();
        tab = form.TabbedNotebook1->indexOf(page->parentWidget());
    }

    // A change of the table while the page is hidden leaves it out of date.
    void TouchTable()
    {
        form.TabbedNotebook1->setCurrentIndex(0);
        form.StringGrid_DCBA->SetCell(9, 1, QStringLiteral("1"));
        form.StringGrid_DCBA->SetCell(9, 1, QStringLiteral("0"));
    }

    termwerk::ui::TForm1 form;
    termwerk::ui::StepsPage* page = nullptr;
    int tab = -1;
};

void Report(benchmark::State& state, const termwerk::ui::StepsPage& page)
{
    state.counters["prime terms"] = page.Chart->rowCount();
    state.counters["rows"] = page.Chart->columnCount();
    state.counters["steps"] = page.Schritte_ListBox->count();
    if (page.Chart->rowCount() != 576)
        state.SkipWithError("the chart does not hold the 576 prime terms");
}

void BM_StepsPageShown(benchmark::State& state)
{
    EightVariableWindow w;
    for (auto _ : state) {
        state.PauseTiming();
        w.TouchTable();
        state.ResumeTiming();

        w.form.TabbedNotebook1->setCurrentIndex(w.tab);
        benchmark::DoNotOptimize(w.page->grab());
    }
    Report(state, *w.page);
}

// Walking through the steps: each selection redraws the chart's state.
void BM_StepSelected(benchmark::State& state)
{
    EightVariableWindow w;
    w.form.TabbedNotebook1->setCurrentIndex(w.tab);
    QListWidget& steps = *w.page->Schritte_ListBox;
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % steps.count();
        steps.setCurrentRow(next);
        benchmark::DoNotOptimize(w.page->Tafel_Grid->grab());
    }
    Report(state, *w.page);
}

BENCHMARK(BM_StepsPageShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_StepSelected)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) { return RunOffscreen(argc, argv); }
