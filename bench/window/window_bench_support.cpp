#include "window_bench_support.hpp"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <random>

#include "ui/Main_unit.hpp"

QStringList RandomOutputColumn(int rows)
{
    constexpr unsigned kSeed = 20240615;
    std::mt19937 generator(kSeed);
    std::bernoulli_distribution one(0.5);
    QStringList column;
    for (int r = 0; r < rows; ++r)
        column << (one(generator) ? QStringLiteral("1") : QStringLiteral("0"));
    return column;
}

void SetOutputColumn(termwerk::ui::TForm1& form, const QStringList& outputs)
{
    termwerk::ui::StringGrid& grid = *form.StringGrid_DCBA;
    for (int r = 1; r <= outputs.size(); ++r)
        grid.SetCell(9, r, outputs[r - 1]);
}

int RunOffscreen(int argc, char** argv)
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
