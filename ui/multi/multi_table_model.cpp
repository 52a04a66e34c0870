/*
 * Presents one table as a grid whose input columns are computed from the row number, while output
 * columns are read from two bit sets per output. Inputs take the first columns and outputs follow;
 * OutputOf and ColumnOf convert between column and output numbers. Each setter tells the views
 * what changed first and emits TableChanged after that.
 */
#include "ui/multi/multi_table_model.hpp"

#include <QColor>

#include "minimise/free_row.hpp"
#include "ui/colours.hpp"

namespace termwerk::ui {

MultiTableModel::MultiTableModel(QObject* parent) : QAbstractTableModel(parent), table_(pages::EmptyTable(3, 2)) {}

void MultiTableModel::SetTable(pages::MultiTable table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
    emit TableChanged();
}

char MultiTableModel::Cell(int row, int output) const
{
    const exact::TruthFunction& f = table_.outputs.at(static_cast<std::size_t>(output));
    // A row in neither set reads '0'.
    return f.ones.Test(row) ? '1' : f.free.Test(row) ? '-' : '0';
}

void MultiTableModel::SetCell(int row, int output, char value)
{
    // The range check comes before Cell, whose at() throws on a bad output. An unchanged value
    // returns without a signal.
    if (row < 0 || row >= rowCount() || output < 0 || output >= table_.Outputs() || Cell(row, output) == value)
        return;
    exact::TruthFunction& f = table_.outputs[static_cast<std::size_t>(output)];
    // Both bits are cleared first, so a row never stays in ones and free together; '0' needs
    // nothing more.
    f.ones.Reset(row);
    f.free.Reset(row);
    if (value == '1')
        f.ones.Set(row);
    else if (value == '-')
        f.free.Set(row);
    const QModelIndex cell = index(row, ColumnOf(output));
    emit dataChanged(cell, cell);
    emit TableChanged();
}

void MultiTableModel::SetOutputName(int output, const std::string& name)
{
    if (output < 0 || output >= table_.Outputs() || name.empty() ||
        table_.output_names[static_cast<std::size_t>(output)] == name)
        return;
    table_.output_names[static_cast<std::size_t>(output)] = name;
    emit headerDataChanged(Qt::Horizontal, ColumnOf(output), ColumnOf(output));
    emit TableChanged();
}

int MultiTableModel::OutputOf(int column) const
{
    // With 3 inputs and 2 outputs, column 4 is output 1, while columns 2 and 5 give -1.
    const int output = column - table_.Inputs();
    return output >= 0 && output < table_.Outputs() ? output : -1;
}

// n inputs make 2^n rows, so 3 inputs give 8. Cells have no children, hence 0 under a valid
// parent.
int MultiTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 1 << table_.Inputs(); }

int MultiTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.Inputs() + table_.Outputs();
}

QVariant MultiTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int output = OutputOf(index.column());
    if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) {
        if (output < 0) {
            // The first input is the highest bit: with 3 inputs, row 6 reads 1, 1, 0 from shifts
            // of 2, 1 and 0.
            const int bit = table_.Inputs() - 1 - index.column();
            return QString::number((index.row() >> bit) & 1);
        }
        const char value = Cell(index.row(), output);
        if (value == '-')
            return role == Qt::AccessibleTextRole ? QStringLiteral("frei") : QString::fromUtf8(minimise::kFreeCellText);
        return QString(QLatin1Char(value));
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignCenter);
    if (role == Qt::BackgroundRole && output < 0)
        return Colour::kInputColumnGround;
    return {};
}

QVariant MultiTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section);
    const int output = OutputOf(section);
    if (output < 0) {
        // The expressions name the inputs A, B, ..; a file may call them otherwise.
        const QString letter(QLatin1Char(static_cast<char>('A' + section)));
        const QString name = QString::fromStdString(table_.input_names.at(static_cast<std::size_t>(section)));
        // The visible header keeps to the letter; tooltip and accessible text add a differing
        // name, as in "A = name".
        return name == letter || role == Qt::DisplayRole ? letter : letter + QStringLiteral(" = ") + name;
    }
    const QString name = QString::fromStdString(table_.output_names.at(static_cast<std::size_t>(output)));
    return role == Qt::DisplayRole ? name : QStringLiteral("Ausgang ") + name;
}

Qt::ItemFlags MultiTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without the editable flag views open no editor; cells change through SetCell.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace termwerk::ui
