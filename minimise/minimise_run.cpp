#include "minimise_run.hpp"

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/row_terms.hpp"
#include "report.hpp"

namespace {

const char* const kBusy = "Bitte warten!";
const char* const kIdle = "Warte auf Arbeit!";

// "  5 = hex 05: AbC"
std::string ListLine(int rowValue, const Term& term)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%3d = hex %02X: ", rowValue, static_cast<unsigned>(rowValue));
    return prefix + term;
}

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

// The run's own row terms, made from the window's variable count; a grid of
// another shape is a fault of the caller, found before anything is written.
TermTable RowTermsOf(const MinimiseWindow& window)
{
    const int n = window.VariableCount();
    if (n < 1 || n > kMaxVariables || window.GridColCount() != n + 2 ||
        window.GridRowCount() != (1 << n) + 1) {
        throw std::logic_error("RunMinimise: the grid does not fit the variable count");
    }
    return MakeRowTerms(n);
}

}  // namespace

void RunMinimise(MinimiseWindow& window, const MinimiseSteps& steps)
{
    const TermTable rowTerms = RowTermsOf(window);
    const int q = window.GridColCount() - 1;
    const int rowCount = window.GridRowCount();

    window.ClearList();
    window.ClearReport();
    const StatusGuard status(window);

    // The run's own term tables, texts and scratch space, made and dropped
    // here: no other run, window or caller sees them.
    ReportRun run;
    TermTable OneTerms;
    TermTable ZeroTerms;
    int OneCount = 0;
    int ZeroCount = 0;

    for (int r = 1; r < rowCount; ++r) {
        if (window.CellText(q, r).empty()) {
            window.SetCellText(q, r, "0");
        }
    }

    for (int r = 1; r < rowCount; ++r) {
        const Term& term = rowTerms[static_cast<std::size_t>(r)];
        const std::string cell = window.CellText(q, r);
        if (cell == "1") {
            OneTerms.push_back(term);
            ++OneCount;
            window.AppendListLine(ListLine(r - 1, term));
        } else if (cell == "0") {
            ZeroTerms.push_back(term);
            SwapCase(ZeroTerms.back());
            ++ZeroCount;
        }
    }

    if (OneCount == 0) {
        return;
    }

    const std::string DnfText = CanonicalDnfLine(OneTerms, OneCount);
    OneCount = steps.mergeUntilStable(OneTerms, OneCount, run.merge);
    LoadExpression(run, MinimisedDnfLine(OneTerms, OneCount));
    ReportDnf(window, run, DnfText, steps.reduce);

    if (window.KnfChecked() && ZeroCount > 0) {
        const std::string KnfText = CanonicalKnfLine(ZeroTerms, ZeroCount);
        ZeroCount = steps.mergeUntilStable(ZeroTerms, ZeroCount, run.merge);
        LoadExpression(run, MinimisedKnfLine(ZeroTerms, ZeroCount));
        ReportKnf(window, run, KnfText, steps.reduce);
    }
}
