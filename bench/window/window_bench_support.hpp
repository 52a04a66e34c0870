#pragma once
// What the window benchmarks share: the seeded function they type into the
// table, the statistic they report, and the main() of the headless ones.

#include <QStringList>
#include <algorithm>
#include <vector>

namespace termwerk::ui {
class TForm1;
}

// The lowest of the repetitions: the run least disturbed by the rest of the
// machine.
inline double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// An output column of `rows` random 0s and 1s, the same on every run (fixed
// seed), so figures from different runs compare.
QStringList RandomOutputColumn(int rows);

// Writes `outputs` into the table's output column, from the first row on.
void SetOutputColumn(termwerk::ui::TForm1& form, const QStringList& outputs);

// main() of a benchmark on the offscreen platform, unless QT_QPA_PLATFORM
// names another one.
int RunOffscreen(int argc, char** argv);
