#pragma once
// What the minimise run needs from a window. The Qt window, the command-line
// front end and the tests each implement it:
//   - the truth-table grid: column and row counts, read and write a cell's text
//     (column 0 and row 0 are headers, the last column is the output "Q");
//   - the selected-terms list: clear, append a line;
//   - the report: clear, append a line;
//   - the status line: show a text at once, before the run goes on;
//   - the "+ KNF" option;
//   - the variable count n (1 .. 8).
// Texts are UTF-8.

#include <string>

namespace termwerk::minimise {

class MinimiseWindow {
public:
    virtual ~MinimiseWindow() = default;

    virtual int GridColCount() const = 0;
    virtual int GridRowCount() const = 0;
    virtual std::string CellText(int col, int row) const = 0;
    virtual void SetCellText(int col, int row, const std::string& text) = 0;

    virtual void ClearList() = 0;
    virtual void AppendListLine(const std::string& line) = 0;

    virtual void ClearReport() = 0;
    virtual void AppendReportLine(const std::string& line) = 0;

    // Must make the text visible immediately: the run blocks the window.
    virtual void ShowStatus(const std::string& text) = 0;

    virtual bool KnfChecked() const = 0;
    virtual int VariableCount() const = 0;
};

}  // namespace termwerk::minimise
