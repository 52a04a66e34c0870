#include "support/memory_window.hpp"

#include <stdexcept>

#include "engine/term.hpp"

namespace termwerk {

MemoryWindow::MemoryWindow(int n, bool knf) : n_(n), knf_(knf)
{
    if (n < 1 || n > engine::kMaxVariables) {
        throw std::invalid_argument("MemoryWindow: variable count out of range 1..8");
    }
    const int rows = 1 << n;
    cells_.assign(static_cast<std::size_t>(rows) + 1, std::vector<std::string>(static_cast<std::size_t>(n) + 2));
}

void MemoryWindow::SetOutput(int rowValue, const std::string& text) { SetCellText(n_ + 1, rowValue + 1, text); }

int MemoryWindow::GridColCount() const { return n_ + 2; }

int MemoryWindow::GridRowCount() const { return static_cast<int>(cells_.size()); }

std::string MemoryWindow::CellText(int col, int row) const
{
    return cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col));
}

void MemoryWindow::SetCellText(int col, int row, const std::string& text)
{
    cells_.at(static_cast<std::size_t>(row)).at(static_cast<std::size_t>(col)) = text;
}

void MemoryWindow::ClearList() { listLines.clear(); }

void MemoryWindow::AppendListLine(const std::string& line) { listLines.push_back(line); }

void MemoryWindow::ClearReport() { reportLines.clear(); }

void MemoryWindow::AppendReportLine(const std::string& line) { reportLines.push_back(line); }

void MemoryWindow::ShowStatus(const std::string& text) { statusHistory.push_back(text); }

bool MemoryWindow::KnfChecked() const { return knf_; }

int MemoryWindow::VariableCount() const { return n_; }

}  // namespace termwerk
