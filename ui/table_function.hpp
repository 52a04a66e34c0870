#pragma once
// The function in the truth table's output column, for the pages that show
// or explain it: a cell holding "1" is a 1-row, one holding the free mark
// "–" (minimise/free_row.hpp) a free row, anything else a 0-row.

#include <QObject>
#include <functional>

#include "exact/function.hpp"

namespace termwerk::ui {

class StringGrid;

exact::TruthFunction TableFunction(const StringGrid& grid);

// Calls `changed` after every change that can change TableFunction: a cell
// written, the table reshaped. `context` ends the watch when it is destroyed.
void WatchTableFunction(const StringGrid& grid, QObject* context, std::function<void()> changed);

}  // namespace termwerk::ui
