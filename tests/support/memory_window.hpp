#pragma once
// A window that exists only in memory: the truth table of n variables with
// its output column, the list, the report and the status line as plain
// strings. Tests and benchmarks run the minimiser on it as the window does.

#include <string>
#include <vector>

#include "minimise/window_ops.hpp"

namespace termwerk {

class MemoryWindow : public minimise::MinimiseWindow {
public:
    // A table of n variables (1 .. 8) with an empty output column. Throws
    // std::invalid_argument for any other n.
    MemoryWindow(int n, bool knf);

    // Writes the output cell of row value v (grid row v + 1).
    void SetOutput(int rowValue, const std::string& text);

    int GridColCount() const override;
    int GridRowCount() const override;
    std::string CellText(int col, int row) const override;
    void SetCellText(int col, int row, const std::string& text) override;
    void ClearList() override;
    void AppendListLine(const std::string& line) override;
    void ClearReport() override;
    void AppendReportLine(const std::string& line) override;
    void ShowStatus(const std::string& text) override;
    bool KnfChecked() const override;
    int VariableCount() const override;

    std::vector<std::string> listLines;
    std::vector<std::string> reportLines;
    std::vector<std::string> statusHistory;  // every text shown, in order

private:
    int n_;
    bool knf_;
    std::vector<std::vector<std::string>> cells_;  // [row][col]
};

}  // namespace termwerk
