#pragma once
// The cell texts of a string grid: ColCount x RowCount cells, addressed as
// (column, row) with the fixed header column 0 and header row 0 included.
//
// Qt's item views see the cells below and right of the fixed ones as items
// (grid cell (c, r) is item (r - 1, c - 1)), and the fixed row and column as
// header data, so that the headers stay in place while the rows scroll and
// assistive technologies read them as column and row headers.

#include <QAbstractTableModel>
#include <QRect>
#include <QString>
#include <vector>

namespace termwerk::ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(QObject* parent);

    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }

    // Keeps the texts of the cells that exist in both shapes; a reset for
    // the views. Each count must be at least 2 (one fixed and one data line).
    void SetShape(int cols, int rows);

    // Throw std::out_of_range outside the grid.
    const QString& Cell(int col, int row) const;
    void SetCell(int col, int row, const QString& text);

    // Between BeginUpdate and the matching EndUpdate, cell changes are
    // collected and announced to the views as one change when the last
    // EndUpdate comes: a view that has an accessibility client listening
    // turns every announced change into accessibility events.
    void BeginUpdate();
    void EndUpdate();

    // The item of a data cell; invalid for fixed cells and outside the grid.
    QModelIndex IndexOf(int col, int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Cell (0, 0) belongs to neither header.
    void cornerTextChanged();

private:
    std::size_t Slot(int col, int row) const;

    void AnnounceChanged(int col, int row);
    void ForgetPendingChanges();

    int cols_ = 2;
    int rows_ = 2;
    int updateDepth_ = 0;
    // Changed while updates were held back, in grid coordinates (fixed
    // cells included); empty when nothing is pending.
    QRect changedCells_;
    std::vector<QString> cells_;  // row by row
};

}  // namespace termwerk::ui
