// Memory over many rounds of what a learner does with the window: a random
// function ("Zulalll"), the KV page, the page "Lösungsweg", an answer
// checked. The resident size is read after a warm-up and again after the
// measured rounds; the growth per round is the figure. What is left of it
// is Qt's own pixmap cache (style pixmaps of header sections), which Qt
// caps. Memory, not time, is measured, so a fixed number of rounds is run
// once.

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>
#include <fstream>
#include <string>

#include "ui/Main_unit.hpp"
#include "ui/kv/kv_page.hpp"
#include "ui/steps/steps_page.hpp"
#include "window_bench_support.hpp"

namespace {

long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        long value = 0;
        if (key == "VmRSS:" && status >> value)
            return value;
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

void Round(termwerk::ui::TForm1& form, termwerk::ui::KvPage& kv, termwerk::ui::StepsPage& steps)
{
    form.TabbedNotebook1->setCurrentIndex(0);
    form.BitBtn1->Click();
    form.TabbedNotebook1->setCurrentWidget(&kv);
    QApplication::processEvents();
    while (kv.SearchingSolutions())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    form.TabbedNotebook1->setCurrentWidget(steps.parentWidget());
    QApplication::processEvents();
    steps.Pruefen_GroupBox->Ausdruck_Edit->setText(kv.Expression().mid(4));
    steps.Pruefen_GroupBox->Check();
    QApplication::processEvents();
    // What returning to the event loop does: objects released with
    // deleteLater (editors, finished searches) go. Without a running loop
    // they would pile up and hide what the window itself keeps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_ResidentGrowthPerRound(benchmark::State& state)
{
    const int rounds = static_cast<int>(state.range(0));
    termwerk::ui::TForm1 form;
    form.show();
    QApplication::processEvents();
    auto& kv = *form.findChild<termwerk::ui::KvPage*>();
    auto& steps = *form.findChild<termwerk::ui::StepsPage*>();
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i)
            Round(form, kv, steps);
        const long before = ResidentKilobytes();
        for (int i = 0; i < rounds; ++i)
            Round(form, kv, steps);
        const long after = ResidentKilobytes();
        state.counters["KB per round"] = static_cast<double>(after - before) / rounds;
        state.counters["resident MB"] = static_cast<double>(after) / 1024.0;
    }
}
BENCHMARK(BM_ResidentGrowthPerRound)->Arg(1000)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv) { return RunOffscreen(argc, argv); }
