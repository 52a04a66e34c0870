#include "minimise_run.hpp"

#include <cstdio>
#include <string>

#include "engine/evaluate.hpp"
#include "engine/merge_pass.hpp"
#include "engine/row_terms.hpp"
#include "engine/term_tables.hpp"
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

// "(a*b*c) + (a*b*C)": every term in full, parenthesised.
std::string CanonicalLine(const char* start, const TermTable& terms, int count, char op,
                          const char* between)
{
    std::string line = start;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            line += between;
        }
        line += '(';
        line += JoinLiterals(terms[static_cast<std::size_t>(i)], op);
        line += ')';
    }
    return line;
}

// "(a*b) + C": merged terms without their blanks; a single literal bare.
std::string MinimisedLine(const char* start, const TermTable& terms, int count, char op,
                          const char* between)
{
    std::string line = start;
    for (int i = 0; i < count; ++i) {
        std::string term = terms[static_cast<std::size_t>(i)];
        StripBlanks(term);
        const std::string joined = JoinLiterals(term, op);
        if (i > 0) {
            line += between;
        }
        if (joined.size() < 2) {
            line += joined;
        } else {
            line += '(';
            line += joined;
            line += ')';
        }
    }
    return line;
}

// The expression as the evaluator reads it: "Q =  (a*b) + C" -> "(a*b)+C".
void LoadExpression(const std::string& line)
{
    ExprBuffer = line.substr(line.find('=') + 1);
    StripBlanks(ExprBuffer);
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

}  // namespace

void RunMinimise(MinimiseWindow& window)
{
    const int q = window.GridColCount() - 1;
    const int rowCount = window.GridRowCount();

    window.ClearList();
    window.ClearReport();
    const StatusGuard status(window);

    OneTerms.clear();
    ZeroTerms.clear();

    for (int r = 1; r < rowCount; ++r) {
        if (window.CellText(q, r).empty()) {
            window.SetCellText(q, r, "0");
        }
    }

    OneCount = 0;
    ZeroCount = 0;
    for (int r = 1; r < rowCount; ++r) {
        const Term& term = RowTerms.at(static_cast<std::size_t>(r));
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

    DnfText = CanonicalLine("Q =  ", OneTerms, OneCount, '*', " + ");
    OneCount = MergeUntilStable(OneTerms, OneCount);
    std::string minimised = MinimisedLine("Q =  ", OneTerms, OneCount, '*', " + ");
    if (OneTerms[0].find_first_not_of(' ') == std::string::npos) {
        minimised = "Q = 1";  // everything merged into the constant one
    }
    LoadExpression(minimised);
    ReportDnf(window);

    if (window.KnfChecked() && ZeroCount > 0) {
        KnfText = CanonicalLine("Q = ", ZeroTerms, ZeroCount, '+', " * ");
        ZeroCount = MergeUntilStable(ZeroTerms, ZeroCount);
        LoadExpression(MinimisedLine("Q = ", ZeroTerms, ZeroCount, '+', " * "));
        ReportKnf(window);
    }
}
