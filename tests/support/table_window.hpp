#pragma once
// An in-memory window for the generators: a truth table whose variable count
// can be changed like the radio group changes it (rebuilt and emptied only
// on a real change), with the minimise button wired to the run.

#include <memory>
#include <string>

#include "generators/generator_window.hpp"
#include "support/memory_window.hpp"
#include "minimise/minimise_run.hpp"

namespace termwerk {

class TableWindow : public generators::GeneratorWindow {
public:
    TableWindow(int n, bool knf) : knf_(knf), table_(std::make_unique<MemoryWindow>(n, knf)) {}

    void SelectVariableCount(int n) override
    {
        if (n != table_->VariableCount()) {
            table_ = std::make_unique<MemoryWindow>(n, knf_);
            ++rebuilds;
        }
    }
    int GridColCount() const override { return table_->GridColCount(); }
    void SetCellText(int col, int row, const std::string& text) override { table_->SetCellText(col, row, text); }
    void SetExamplesCaption(const std::string& text) override { caption = text; }
    void ClickMinimise() override
    {
        minimise::RunMinimise(*table_);
        ++minimiseClicks;
    }
    void RepaintWindow() override { ++repaints; }

    MemoryWindow& Table() { return *table_; }

    // The output column, top to bottom.
    std::string Column() const
    {
        std::string column;
        for (int r = 1; r < table_->GridRowCount(); ++r) {
            column += table_->CellText(table_->GridColCount() - 1, r);
        }
        return column;
    }

    std::string caption;
    int rebuilds = 0;
    int minimiseClicks = 0;
    int repaints = 0;

private:
    bool knf_;
    std::unique_ptr<MemoryWindow> table_;
};

}  // namespace termwerk
