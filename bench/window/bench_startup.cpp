// Start-up of the program on a virtual display: from starting the process to
// the window's first paint (the program reports it on standard output when
// TERMWERK_EXIT_AFTER_FIRST_PAINT=1, and ends). Once plain, once with the
// accessibility bridge on and a screen reader listening, as on a desktop
// where one runs. Wall-clock time, as a user waits for it.

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "listening_desktop.hpp"
#include "window_bench_support.hpp"

namespace {

// Starts the program and waits for its first-paint line; returns the seconds
// that took, or a negative value when the line did not come.
double SecondsToFirstPaint(bool accessibility)
{
    int out[2];
    if (pipe(out) != 0)
        return -1;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        setenv("TERMWERK_EXIT_AFTER_FIRST_PAINT", "1", 1);
        unsetenv("QT_QPA_PLATFORM");
        if (accessibility)
            setenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1", 1);
        else
            unsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
        execl(TERMWERK_EXECUTABLE, TERMWERK_EXECUTABLE, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string line;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n')
        line += c;
    const auto painted = std::chrono::steady_clock::now();
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (line.find("erstes Bild") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(painted - start).count();
}

void BM_StartToFirstPaint(benchmark::State& state)
{
    const bool accessibility = state.range(0) != 0;
    // The first start warms the caches (fonts, plugins), as on any desktop.
    SecondsToFirstPaint(accessibility);
    for (auto _ : state) {
        const double seconds = SecondsToFirstPaint(accessibility);
        if (seconds < 0) {
            state.SkipWithError("the program did not report its first paint");
            return;
        }
        state.SetIterationTime(seconds);
    }
}
BENCHMARK(BM_StartToFirstPaint)
    ->ArgName("accessibility")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->Repetitions(3)
    ->ComputeStatistics("min", MinOf)
    ->DisplayAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    const ListeningDesktop desktop("bench_startup");
    if (!desktop.Ready())
        return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
