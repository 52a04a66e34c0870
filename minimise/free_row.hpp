#pragma once

namespace termwerk::minimise {

// A free row (don't-care) in the window's output column. The table's report
// reads it as a 0-row, so that its DNF (the 1-rows) and its KNF (every other
// row) describe one function, and says so in one line on top of the report;
// the proved minimum on the other pages uses the free rows.

// The output cell of a free row: an en dash, UTF-8.
inline constexpr const char* kFreeCellText = "\xE2\x80\x93";

// The report's first line when the column has a free row.
inline constexpr const char* kFreeRowsReportLine =
    "Freie Zeilen (\xE2\x80\x93) z\xC3\xA4hlen in diesem Bericht als 0; "
    "KV-Diagramm und L\xC3\xB6sungsweg nutzen sie f\xC3\xBCr das Minimum.";

}  // namespace termwerk::minimise
