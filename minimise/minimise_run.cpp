#include "minimise_run.hpp"

#include <stdexcept>
#include <string>

#include "engine/term.hpp"
#include "free_row.hpp"
#include "table_report.hpp"

namespace termwerk::minimise {

namespace {

const char* const kBusy = "Bitte warten!";
const char* const kIdle = "Warte auf Arbeit!";

// Puts the idle text back however the run ends, so that a failed run does not
// leave the window claiming to be busy.
class StatusGuard {
public:
    explicit StatusGuard(MinimiseWindow& window) : window_(window) { window_.ShowStatus(kBusy); }
    ~StatusGuard() { window_.ShowStatus(kIdle); }
    StatusGuard(const StatusGuard&) = delete;
    StatusGuard& operator=(const StatusGuard&) = delete;

private:
    MinimiseWindow& window_;
};

// A grid of another shape than the variable count gives is a fault of the
// caller, found before anything is written.
int CheckedVariableCount(const MinimiseWindow& window)
{
    const int n = window.VariableCount();
    if (n < 1 || n > engine::kMaxVariables || window.GridColCount() != n + 2 || window.GridRowCount() != (1 << n) + 1) {
        throw std::logic_error("RunMinimise: the grid does not fit the variable count");
    }
    return n;
}

}  // namespace

void RunMinimise(MinimiseWindow& window, const MinimiseSteps& steps)
{
    const int n = CheckedVariableCount(window);
    const int q = window.GridColCount() - 1;
    const int rowCount = window.GridRowCount();

    window.ClearList();
    window.ClearReport();
    const StatusGuard status(window);

    // A cell that is neither "0", "1" nor free takes part in neither form: a
    // free row of the function the table hands on. A free cell is a 0-row.
    exact::TruthFunction f;
    f.n = n;
    bool freeRows = false;
    for (int r = 1; r < rowCount; ++r) {
        if (window.CellText(q, r).empty()) {
            window.SetCellText(q, r, "0");
        }
        const std::string cell = window.CellText(q, r);
        const bool free = cell == kFreeCellText;
        freeRows = freeRows || free;
        if (cell == "1") {
            f.ones.Set(r - 1);
        } else if (cell != "0" && !free) {
            f.free.Set(r - 1);
        }
    }

    const TableReport result = MinimiseTable(f, window.KnfChecked(), steps);
    for (const std::string& line : result.list) {
        window.AppendListLine(line);
    }
    if (freeRows) {
        window.AppendReportLine(kFreeRowsReportLine);
    }
    for (const std::string& line : result.report) {
        window.AppendReportLine(line);
    }
}

}  // namespace termwerk::minimise
