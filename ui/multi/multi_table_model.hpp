#pragma once
// The truth table of the page "Mehrere Ausgänge" as a Qt table model over
// its value: a column per input (0 and 1, fixed) and one per output, whose
// cells take 0, 1 and – (a free row) as on the table page; the output
// columns' headers are the outputs' names.

#include <QAbstractTableModel>

#include "pages/multi_output_page.hpp"

namespace termwerk::ui {

class MultiTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit MultiTableModel(QObject* parent = nullptr);

    const pages::MultiTable& Table() const { return table_; }
    // A new table: one model reset, so an accessibility client hears of it once.
    void SetTable(pages::MultiTable table);
    // Row `row` of output `output` becomes '0', '1' or '-' (free).
    void SetCell(int row, int output, char value);
    char Cell(int row, int output) const;
    void SetOutputName(int output, const std::string& name);
    // The output of a model column; -1 for an input column.
    int OutputOf(int column) const;
    int ColumnOf(int output) const { return table_.Inputs() + output; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // The table's values or names changed, by the user or by SetTable.
    void TableChanged();

private:
    pages::MultiTable table_;
};

}  // namespace termwerk::ui
