/*
 * Splits the rows of a truth function into terms for the 1-rows and case-swapped terms for the
 * 0-rows, then sends each side through one chain: canonical line, merge, reduce, report block,
 * cubes. Both sides share a single ReportRun and append to the same report, so they run one after
 * the other, DNF first.
 */
#include "table_report.hpp"

#include <cstdio>
#include <stdexcept>

#include "engine/row_terms.hpp"
#include "report.hpp"

namespace termwerk::minimise {

namespace {

// "  5 = hex 05: AbC"
std::string ListLine(int rowValue, const engine::Term& term)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%3d = hex %02X: ", rowValue, static_cast<unsigned>(rowValue));
    return prefix + term;
}

// One report block from the terms of one side; returns its last expression.
TableForm ReportSide(TableReport& result, int n, ReportRun& run, engine::TermTable terms, bool clause,
                     const MinimiseSteps& steps)
{
    int count = static_cast<int>(terms.size());
    // Built before the merge, which gets the table by non-const reference and may change the terms
    // this line has to show.
    const std::string canonical = clause ? CanonicalKnfLine(terms, count) : CanonicalDnfLine(terms, count);
    count = steps.mergeUntilStable(terms, count, run.merge);
    const engine::TermTable kept =
        clause ? detail::ReportKnf(result.report, n, run, canonical, terms, count, steps.reduce)
               : detail::ReportDnf(result.report, n, run, canonical, terms, count, steps.reduce);
    // Copies the expression out of the run at once, because the KNF side loads its own into the
    // same buffer.
    TableForm form{run.ExprBuffer, {}};
    for (const engine::Term& term : kept) {
        form.cubes.push_back(engine::TermCube(term, n, clause));
    }
    return form;
}

}  // namespace

TableReport MinimiseTable(const exact::TruthFunction& f, bool knf, const MinimiseSteps& steps)
{
    if (f.n < 1 || f.n > engine::kMaxVariables) {
        throw std::invalid_argument("MinimiseTable: variable count out of range 1..8");
    }
    const engine::TermTable rowTerms = engine::MakeRowTerms(f.n);
    const exact::RowSet zeros = f.Zeros();

    // The run's own term tables and scratch space, made and dropped here: no
    // other run, window or caller sees them.
    ReportRun run;
    TableReport result;
    engine::TermTable OneTerms;
    engine::TermTable ZeroTerms;
    for (int v = 0; v < (1 << f.n); ++v) {
        // Row terms are stored from index 1, so row value 5 is found at index 6.
        const engine::Term& term = rowTerms[static_cast<std::size_t>(v) + 1];
        if (f.ones.Test(v)) {
            OneTerms.push_back(term);
            result.list.push_back(ListLine(v, term));
        } else if (zeros.Test(v)) {
            ZeroTerms.push_back(term);
            // A clause must be 0 on its own row, so each letter changes case: row term AbC becomes
            // aBc. The swap acts on the copy just pushed.
            engine::SwapCase(ZeroTerms.back());
        }
    }

    // Without a 1-row the list and report stay empty, even if `knf` is set and 0-rows exist.
    if (OneTerms.empty()) {
        return result;
    }
    result.dnf = ReportSide(result, f.n, run, std::move(OneTerms), false, steps);
    if (knf && !ZeroTerms.empty()) {
        result.knf = ReportSide(result, f.n, run, std::move(ZeroTerms), true, steps);
    }
    return result;
}

}  // namespace termwerk::minimise
