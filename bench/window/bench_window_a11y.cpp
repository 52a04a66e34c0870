// Eight variables minimised with "+ KNF" through the window while an
// accessibility bridge listens (AT-SPI, as with a screen reader running): on
// a private X server and session bus, the window shown through the xcb
// platform. Every change of a list, a text or a cell becomes an accessibility
// event, and a stand-in screen reader asks about each one. The figure is the
// window thread's CPU time (the CPU column) for the whole run and for
// answering the reader, measured until the window has been quiet for a
// while; the Time column includes that fixed wait.

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QCheckBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <benchmark/benchmark.h>
#include <cstdlib>

#include "listening_desktop.hpp"
#include "ui/Main_unit.hpp"
#include "window_bench_support.hpp"

namespace {

constexpr qint64 kListenMs = 300;

// The reader's questions come in after the events that caused them; the
// window answers them on its thread. Waiting costs no CPU time.
void UntilQuiet()
{
    QEventLoop listening;
    QTimer::singleShot(kListenMs, &listening, &QEventLoop::quit);
    listening.exec();
}

void BM_EightVariablesWithKnfAccessibilityOn(benchmark::State& state)
{
    termwerk::ui::TForm1 form;
    form.show();
    // The bridge reaches the accessibility bus a little after start-up.
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!QAccessible::isActive()) {
        state.SkipWithError("the accessibility bridge did not come up");
        return;
    }
    QApplication::processEvents();
    form.KNF_CheckBox->setChecked(true);
    const QStringList outputs = RandomOutputColumn(256);

    for (auto _ : state) {
        state.PauseTiming();
        // Back to one variable, so that choosing eight is a real change.
        form.AnzahlVar_RadioGroup->SetItemIndex(0);
        UntilQuiet();
        state.ResumeTiming();

        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        SetOutputColumn(form, outputs);
        form.Minimieren_BitBtn->Click();
        UntilQuiet();
    }
    if (form.VariableCount() != 8 || form.ListBox1->count() == 0 || form.AusgabeMemo->blockCount() < 8)
        state.SkipWithError("the run did not fill the list and the report");
}
BENCHMARK(BM_EightVariablesWithKnfAccessibilityOn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    const ListeningDesktop desktop("bench_window_a11y");
    if (!desktop.Ready())
        return 1;
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return status;
}
