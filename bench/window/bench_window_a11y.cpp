// Eight variables minimised with "+ KNF" through the window while an
// accessibility bridge listens (AT-SPI, as with a screen reader running): on
// a private X server and session bus, the window shown through the xcb
// platform. Every change of a list, a text or a cell becomes an accessibility
// event; the figure is the window thread's CPU time for the whole run until
// the window is quiet again.

#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QListWidget>
#include <QPlainTextEdit>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <random>

#include "desktop_session.hpp"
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

// Registers for every object, window and focus event with the AT-SPI
// registry, as a screen reader does; Qt's bridge sends only the kinds of
// events somebody listens to. The connection stays open while the
// benchmarks run.
bool ListenLikeAScreenReader()
{
    QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                                      QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> address = QDBusConnection::sessionBus().call(ask);
    if (!address.isValid())
        return false;
    QDBusConnection bus = QDBusConnection::connectToBus(address.value(), QStringLiteral("bench-listener"));
    if (!bus.isConnected())
        return false;
    for (const char* events : {"object:", "window:", "focus:"}) {
        QDBusMessage subscribe = QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
            QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
        subscribe << QString::fromLatin1(events);
        if (bus.call(subscribe).type() == QDBusMessage::ErrorMessage)
            return false;
    }
    return true;
}

void BM_EightVariablesWithKnfAccessibilityOn(benchmark::State& state)
{
    TForm1 form;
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
        QApplication::processEvents();
        state.ResumeTiming();

        form.AnzahlVar_RadioGroup->SetItemIndex(7);
        StringGrid& grid = *form.StringGrid_DCBA;
        for (int r = 1; r <= 256; ++r)
            grid.SetCell(9, r, outputs[r - 1]);
        form.Minimieren_BitBtn->Click();
        QApplication::processEvents();
    }
    if (form.VariableCount() != 8 || form.ListBox1->count() == 0 || form.AusgabeMemo->blockCount() < 8)
        state.SkipWithError("the run did not fill the list and the report");
}
BENCHMARK(BM_EightVariablesWithKnfAccessibilityOn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    const DesktopSession desktop;
    if (!desktop.Error().empty()) {
        std::fprintf(stderr, "bench_window_a11y: %s\n", desktop.Error().c_str());
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
    int status = 0;
    {
        QApplication app(argc, argv);
        benchmark::Initialize(&argc, argv);
        if (benchmark::ReportUnrecognizedArguments(argc, argv))
            status = 1;
        else if (!ListenLikeAScreenReader())
            std::fprintf(stderr, "bench_window_a11y: could not register with the AT-SPI registry\n"), status = 1;
        else
            benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    return status;
}
