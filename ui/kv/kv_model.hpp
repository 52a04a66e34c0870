#pragma once
// The KV map as a table model: one item per cell, its value as the display
// text, the row value and the terms that cover it as extra roles, the axes'
// Gray codes as header data. The painted view, the accessibility table and
// the picture export all read the map from here only.

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/hazard.hpp"
#include "pages/kv_layout.hpp"

namespace termwerk::ui {

struct KvTerm {
    exact::Cube cube;
    QString text;  // in the report's notation: "(a*B)", "C", "(A+b)"
    QColor colour;
    bool dashed = false;  // a consensus term the hazard-free cover adds
};

class KvModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Role {
        RowValueRole = Qt::UserRole + 1,  // int: the table's row value of the cell
        OnSetRole,                        // bool: a cell the shown form covers (1 for DNF, 0 for KNF)
    };

    explicit KvModel(QObject* parent = nullptr);

    // One reset for the whole map: a change sends one event, not one per cell.
    // `hazards`: neighbouring cells to mark as a static hazard.
    void SetMap(const exact::TruthFunction& f, exact::Form form, std::vector<KvTerm> terms,
                std::vector<exact::Hazard> hazards = {});

    const pages::KvLayout& Layout() const { return layout_; }
    const exact::TruthFunction& Function() const { return function_; }
    exact::Form ShownForm() const { return form_; }
    const std::vector<KvTerm>& Terms() const { return terms_; }
    const std::vector<exact::Hazard>& Hazards() const { return hazards_; }
    bool Value(int row, int column) const;  // a 1-row
    bool Free(int row, int column) const;   // a free row (don't-care)
    // "1", "0" or the free mark "–", as the table's output cell shows it.
    QString ValueText(int row, int column) const;
    bool OnSet(int row, int column) const;
    int RowValue(int row, int column) const { return pages::CellRowValue(layout_, row, column); }

    // The term whose cells stand out; -1 for none. Not model data: views
    // repaint on highlightChanged.
    int HighlightedTerm() const { return highlighted_; }
    void SetHighlightedTerm(int index);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void highlightChanged();

private:
    pages::KvLayout layout_ = pages::MakeKvLayout(1);
    exact::TruthFunction function_;
    exact::Form form_ = exact::Form::Dnf;
    std::vector<KvTerm> terms_;
    std::vector<exact::Hazard> hazards_;
    int highlighted_ = -1;
};

}  // namespace termwerk::ui
