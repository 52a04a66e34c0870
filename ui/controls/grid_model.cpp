/*
 * Stores the texts, fixed cells included, in one row-by-row vector and translates between grid
 * coordinates and the smaller item area that Qt sees. Cell and SetCell reach the vector through
 * Slot, which checks the range. A changed text is announced at once or, while updateDepth_ is
 * above zero, merged into changedCells_ until the last EndUpdate; SetShape bypasses both with a
 * model reset.
 */
#include "grid_model.hpp"

#include <algorithm>
#include <stdexcept>

namespace termwerk::ui {

// cols_ and rows_ are declared before cells_, so they already hold their defaults here and give
// four empty cells.
GridModel::GridModel(QObject* parent) : QAbstractTableModel(parent), cells_(static_cast<std::size_t>(cols_ * rows_)) {}

std::size_t GridModel::Slot(int col, int row) const
{
    if (col < 0 || col >= cols_ || row < 0 || row >= rows_)
        throw std::out_of_range("Tabellenindex außerhalb des gültigen Bereichs");
    // In a grid three columns wide, cell (1, 2) lies at 2 * 3 + 1 = 7.
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
}

void GridModel::SetShape(int cols, int rows)
{
    if (cols < 2 || rows < 2)
        throw std::invalid_argument("Eine Tabelle braucht mindestens zwei Spalten und zwei Zeilen");
    if (cols == cols_ && rows == rows_)
        return;
    std::vector<QString> cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows));
    // Slot still computes with the old cols_, so the texts must be moved before the new shape is
    // stored.
    for (int r = 0; r < std::min(rows, rows_); ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(cols) + static_cast<std::size_t>(c)] =
                std::move(cells_[Slot(c, r)]);
    // A reset tells the views about every cell.
    ForgetPendingChanges();
    beginResetModel();
    cells_ = std::move(cells);
    cols_ = cols;
    rows_ = rows;
    endResetModel();
    emit cornerTextChanged();
}

const QString& GridModel::Cell(int col, int row) const { return cells_[Slot(col, row)]; }

void GridModel::SetCell(int col, int row, const QString& text)
{
    QString& cell = cells_[Slot(col, row)];
    if (cell == text)
        return;
    cell = text;
    // The union is a bounding rectangle: changes at (1, 1) and (3, 2) also mark the unchanged
    // cells between them.
    if (updateDepth_ > 0)
        changedCells_ |= QRect(col, row, 1, 1);
    else
        AnnounceChanged(col, row);
}

void GridModel::AnnounceChanged(int col, int row)
{
    if (col == 0 && row == 0)
        emit cornerTextChanged();
    else if (row == 0)
        emit headerDataChanged(Qt::Horizontal, col - 1, col - 1);
    else if (col == 0)
        emit headerDataChanged(Qt::Vertical, row - 1, row - 1);
    else {
        const QModelIndex item = index(row - 1, col - 1);
        emit dataChanged(item, item, {Qt::DisplayRole, Qt::EditRole});
    }
}

void GridModel::BeginUpdate() { ++updateDepth_; }

void GridModel::EndUpdate()
{
    if (updateDepth_ == 0 || --updateDepth_ > 0)
        return;
    const QRect changed = changedCells_ & QRect(0, 0, cols_, rows_);
    // Cleared before any signal goes out, so that a receiver that opens its own update starts with
    // nothing pending and does not have its changes wiped afterwards.
    ForgetPendingChanges();
    if (changed.isEmpty())
        return;
    // One announcement per part of the grid: the corner, each header, the items.
    if (changed.contains(0, 0))
        emit cornerTextChanged();
    // QRect's right and bottom are inclusive. With columns 0 to 3 and rows 0 to 2 changed, the
    // horizontal header reports sections 0 to 2, the vertical one 0 to 1, and the items run from
    // (0, 0) to (1, 2); max skips the fixed line.
    if (changed.top() == 0 && changed.right() >= 1)
        emit headerDataChanged(Qt::Horizontal, std::max(changed.left(), 1) - 1, changed.right() - 1);
    if (changed.left() == 0 && changed.bottom() >= 1)
        emit headerDataChanged(Qt::Vertical, std::max(changed.top(), 1) - 1, changed.bottom() - 1);
    if (changed.right() >= 1 && changed.bottom() >= 1)
        emit dataChanged(index(std::max(changed.top(), 1) - 1, std::max(changed.left(), 1) - 1),
                         index(changed.bottom() - 1, changed.right() - 1), {Qt::DisplayRole, Qt::EditRole});
}

void GridModel::ForgetPendingChanges() { changedCells_ = QRect(); }

QModelIndex GridModel::IndexOf(int col, int row) const
{
    if (col < 1 || col >= cols_ || row < 1 || row >= rows_)
        return {};
    return index(row - 1, col - 1);
}

int GridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_ - 1; }

int GridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_ - 1; }

QVariant GridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    case Qt::AccessibleTextRole: return Cell(index.column() + 1, index.row() + 1);
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    // A section past the last line gives an empty value, where Cell would throw.
    if (orientation == Qt::Horizontal)
        return section + 1 < cols_ ? QVariant(Cell(section + 1, 0)) : QVariant();
    return section + 1 < rows_ ? QVariant(Cell(0, section + 1)) : QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

}  // namespace termwerk::ui
