#pragma once
// The prime chart as a table model: one row per prime term, one column per
// row of the on-set (1-rows for a DNF, 0-rows for a KNF), a mark where the
// term covers the row. It shows the chart after one step of the method:
// chosen terms (essential ones apart), struck terms and rows, the rows the
// chosen terms settle, and the subject of that step.
//
// A view asks only for the cells it paints, so a chart of 576 x 256 costs no
// more than the part on screen; the accessible table comes with the view.

#include <QAbstractTableModel>
#include <QFont>
#include <memory>
#include <vector>

#include "exact/minimum.hpp"

namespace termwerk::ui {

class PrimeChartModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit PrimeChartModel(QObject* parent = nullptr);

    // A new chart (one model reset), shown before any step.
    void SetResult(std::shared_ptr<const exact::ExactResult> result);
    // The chart after result.steps[step]; -1 for the chart before any step.
    void ShowStep(int step);
    // Headers and marks are drawn in this font, bold or struck out as their state asks.
    void SetFont(const QFont& font) { font_ = font; }

    enum class TermState { Open, Essential, Chosen, Struck };
    enum class RowState { Open, Settled, Struck };
    TermState StateOfTerm(int term) const;
    RowState StateOfColumn(int column) const;
    bool TermInFocus(int term) const;
    bool ColumnInFocus(int column) const;
    // The first cell the shown step is about, to scroll to; invalid when none.
    QModelIndex FocusIndex() const;

    // What the fills mean, as rich text with a swatch of each.
    static QString Legend(exact::Form form);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // A column by the truth-table row it stands for: "Minterm 5 (AbC)".
    QString ColumnName(int row) const;
    QVariant CellBackground(int term, int column) const;

    QFont font_;
    std::shared_ptr<const exact::ExactResult> result_;
    std::vector<int> columns_;        // the on-set's row values, ascending
    std::vector<QString> termTexts_;  // vertical header texts
    exact::ChartState state_;
    std::vector<bool> essential_;  // chosen by an essential step up to the shown one
    exact::RowSet covered_;        // rows covered by the chosen terms
    std::vector<bool> focusTerms_;
    exact::RowSet focusRows_;
};

}  // namespace termwerk::ui
