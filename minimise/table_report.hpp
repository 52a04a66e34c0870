#pragma once
// The table's minimiser as a value: what one run behind "Erstellen und
// Minimieren" gives for an output column, with nothing read from or written
// to a window. RunMinimise renders it into a window; the command line prints
// it; tools that need the minimised forms take the cubes.

#include <optional>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "steps.hpp"

namespace termwerk::minimise {

// The last expression of a report block, as text and as terms.
struct TableForm {
    std::string expression;  // as the report writes it, without "Q = ": "(a*b)+C", "1"
    // Its terms in the order it writes them: products for the DNF; for the
    // KNF the cubes of the 0-rows whose clauses it writes (exact/cube.hpp).
    std::vector<exact::Cube> cubes;
};

struct TableReport {
    std::vector<std::string> list;    // the selected-terms list, one line per 1-row
    std::vector<std::string> report;  // the report, line by line
    // Absent when the report has no such block: no 1-row for the DNF; no
    // 0-row, or "+ KNF" not asked for, for the KNF.
    std::optional<TableForm> dnf;
    std::optional<TableForm> knf;
};

// The report for a function: its 1-rows give the DNF, its 0-rows the KNF
// (with `knf`); a free row takes part in neither. The window's table reads
// its free rows as 0-rows (free_row.hpp) and hands them on as such.
TableReport MinimiseTable(const exact::TruthFunction& f, bool knf, const MinimiseSteps& steps = {});

}  // namespace termwerk::minimise
