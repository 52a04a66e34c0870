#include "table_report.hpp"

#include <cctype>
#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "engine/row_terms.hpp"
#include "report.hpp"

namespace {

// "  5 = hex 05: AbC"
std::string ListLine(int rowValue, const Term& term)
{
    char prefix[32];
    std::snprintf(prefix, sizeof prefix, "%3d = hex %02X: ", rowValue, static_cast<unsigned>(rowValue));
    return prefix + term;
}

// The operands of an expression the run wrote: its minimised lines hold the
// separator only between operands ('+' between products, '*' between
// clauses).
std::vector<std::string_view> Operands(std::string_view expression, char separator)
{
    std::vector<std::string_view> operands;
    while (!expression.empty()) {
        const std::size_t end = expression.find(separator);
        operands.push_back(expression.substr(0, end));
        expression = end == std::string_view::npos ? std::string_view() : expression.substr(end + 1);
    }
    return operands;
}

// A product term as the cube of its rows; a clause term (the case-swapped
// literals of its 0-rows) as the cube of the 0-rows it excludes, which is how
// the exact library holds a KNF clause.
Cube CubeOfTerm(const Term& term, int n, bool clause)
{
    Cube cube;
    for (std::size_t k = 0; k < term.size(); ++k) {
        const char c = term[k];
        if (c == ' ') {
            continue;
        }
        const auto bit = static_cast<std::uint8_t>(1u << (n - 1 - static_cast<int>(k)));
        cube.care |= bit;
        if ((std::isupper(static_cast<unsigned char>(c)) != 0) != clause) {
            cube.value |= bit;
        }
    }
    return cube;
}

// Every term of the merged table wrote one operand of `written`, in table
// order, and distinct terms write distinct operands: the operands the
// reduction kept pick out their terms in one walk.
std::vector<Cube> KeptCubes(const TermTable& terms, int n, bool clause, const std::string& written,
                            const std::string& kept, char separator)
{
    const std::vector<std::string_view> all = Operands(written, separator);
    const std::vector<std::string_view> left = Operands(kept, separator);
    std::vector<Cube> cubes;
    std::size_t j = 0;
    for (std::size_t i = 0; i < all.size() && j < left.size(); ++i) {
        if (all[i] == left[j]) {
            cubes.push_back(CubeOfTerm(terms.at(i), n, clause));
            ++j;
        }
    }
    if (j != left.size()) {
        throw std::logic_error("MinimiseTable: a kept operand is not one the run wrote");
    }
    return cubes;
}

// One report block from the terms of one side; returns its last expression.
TableForm ReportSide(TableReport& result, int n, ReportRun& run, TermTable terms, bool clause,
                             const MinimiseSteps& steps)
{
    int count = static_cast<int>(terms.size());
    const std::string canonical = clause ? CanonicalKnfLine(terms, count) : CanonicalDnfLine(terms, count);
    count = steps.mergeUntilStable(terms, count, run.merge);
    LoadExpression(run, clause ? MinimisedKnfLine(terms, count) : MinimisedDnfLine(terms, count));
    const std::string written = run.ExprBuffer;
    if (clause) {
        ReportKnf(result.report, n, run, canonical, steps.reduce);
    } else {
        ReportDnf(result.report, n, run, canonical, steps.reduce);
    }
    return {run.ExprBuffer, KeptCubes(terms, n, clause, written, run.ExprBuffer, clause ? '*' : '+')};
}

}  // namespace

TableReport MinimiseTable(int n, const std::string& rows, bool knf, const MinimiseSteps& steps)
{
    const TermTable rowTerms = MakeRowTerms(n);
    if (rows.size() != rowTerms.size() - 1) {
        throw std::invalid_argument("MinimiseTable: one character per row expected");
    }

    // The run's own term tables and scratch space, made and dropped here: no
    // other run, window or caller sees them.
    ReportRun run;
    TableReport result;
    TermTable OneTerms;
    TermTable ZeroTerms;
    for (std::size_t v = 0; v < rows.size(); ++v) {
        const Term& term = rowTerms[v + 1];
        if (rows[v] == '1') {
            OneTerms.push_back(term);
            result.list.push_back(ListLine(static_cast<int>(v), term));
        } else if (rows[v] == '0') {
            ZeroTerms.push_back(term);
            SwapCase(ZeroTerms.back());
        }
    }

    if (OneTerms.empty()) {
        return result;
    }
    result.dnf = ReportSide(result, n, run, std::move(OneTerms), false, steps);
    if (knf && !ZeroTerms.empty()) {
        result.knf = ReportSide(result, n, run, std::move(ZeroTerms), true, steps);
    }
    return result;
}
