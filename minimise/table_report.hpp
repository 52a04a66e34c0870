#pragma once
// The table's minimiser as a value: what one run behind "Erstellen und
// Minimieren" gives for an output column, with nothing read from or written
// to a window. RunMinimise renders it into a window; the command line prints
// it; tools that need the minimised forms take the cubes.

#include <optional>
#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "minimise_run.hpp"

// The last expression of a report block, as text and as terms.
struct TableForm {
    std::string expression;  // as the report writes it, without "Q = ": "(a*b)+C", "1"
    // Its terms in the order it writes them: products for the DNF; for the
    // KNF the cubes of the 0-rows whose clauses it writes (exact/cube.hpp).
    std::vector<Cube> cubes;
};

struct TableReport {
    std::vector<std::string> list;    // the selected-terms list, one line per 1-row
    std::vector<std::string> report;  // the report, line by line
    // Absent when the report has no such block: no 1-row for the DNF; no
    // 0-row, or "+ KNF" not asked for, for the KNF.
    std::optional<TableForm> dnf;
    std::optional<TableForm> knf;
};

// `rows` holds one character per row value 0 .. 2^n - 1: '1' for a 1-row,
// '0' for a 0-row, anything else for a row that takes part in neither (the
// run skips a cell that is neither "0" nor "1"). Throws
// std::invalid_argument unless 1 <= n <= 8 and rows has 2^n characters.
TableReport MinimiseTable(int n, const std::string& rows, bool knf, const MinimiseSteps& steps = {});
