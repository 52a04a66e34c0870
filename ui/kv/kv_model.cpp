/*
 * Holds the KV map as a snapshot of function, form, terms and hazards, and answers questions about
 * a cell from that snapshot. SetMap replaces all of it in one reset; the accessors and roles turn
 * row and column into a row value and look it up there. The highlighted term is kept apart from
 * this data and announced by its own signal.
 */
#include "kv_model.hpp"

#include "exact/cube.hpp"
#include "minimise/free_row.hpp"

namespace termwerk::ui {

KvModel::KvModel(QObject* parent) : QAbstractTableModel(parent) {}

void KvModel::SetMap(const exact::TruthFunction& f, exact::Form form, std::vector<KvTerm> terms,
                     std::vector<exact::Hazard> hazards)
{
    beginResetModel();
    layout_ = pages::MakeKvLayout(f.n);
    function_ = f;
    form_ = form;
    terms_ = std::move(terms);
    hazards_ = std::move(hazards);
    // The old index would point into a list of terms that is gone. The signal after the reset is
    // sent even if no term stood out before.
    highlighted_ = -1;
    endResetModel();
    emit highlightChanged();
}

// An index past the terms counts as none. The page's legend lists hazards below the terms and
// passes their rows too, so with 3 terms row 3 clears the highlight.
void KvModel::SetHighlightedTerm(int index)
{
    if (index < -1 || index >= static_cast<int>(terms_.size()))
        index = -1;
    if (index == highlighted_)
        return;
    highlighted_ = index;
    emit highlightChanged();
}

bool KvModel::Value(int row, int column) const { return function_.ones.Test(RowValue(row, column)); }

bool KvModel::Free(int row, int column) const { return function_.free.Test(RowValue(row, column)); }

QString KvModel::ValueText(int row, int column) const
{
    if (Free(row, column))
        return QString::fromUtf8(minimise::kFreeCellText);
    return Value(row, column) ? QStringLiteral("1") : QStringLiteral("0");
}

bool KvModel::OnSet(int row, int column) const { return function_.OnSet(form_).Test(RowValue(row, column)); }

// The items of a table have no children, so a valid parent has no rows.
int KvModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : layout_.rows; }

int KvModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : layout_.columns; }

QVariant KvModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int v = RowValue(index.row(), index.column());
    const QString value = ValueText(index.row(), index.column());
    switch (role) {
    case Qt::DisplayRole: return value;
    case RowValueRole: return v;
    case OnSetRole: return OnSet(index.row(), index.column());
    case Qt::AccessibleTextRole:
        // A screen reader would say the dash's name, not what it means.
        return QStringLiteral("%1, Zeile %2 (%3)")
            .arg(Free(index.row(), index.column()) ? QStringLiteral("frei") : value)
            .arg(v)
            .arg(QString::fromStdString(exact::RowLetters(layout_.n, v)));
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole: {
        QStringList covering;
        // Worked out on request from all terms, in the order of the legend, so there is no stored
        // text to keep up to date.
        for (const KvTerm& term : terms_)
            if (term.cube.Contains(v))
                covering << term.text;
        if (covering.isEmpty())
            return QStringLiteral("Zeile %1: in keinem Term").arg(v);
        return QStringLiteral("Zeile %1: in %2").arg(v).arg(covering.join(QStringLiteral(", ")));
    }
    default: return {};
    }
}

QVariant KvModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= layout_.columns)
            return {};
        return QStringLiteral("%1 = %2").arg(QString::fromStdString(pages::ColumnVariables(layout_)),
                                             QString::fromStdString(pages::ColumnCode(layout_, section)));
    }
    if (section < 0 || section >= layout_.rows)
        return {};
    // With one variable the map has a single row and no letter for it, so the heading is empty
    // instead of a bare " = ".
    if (layout_.rowVariables == 0)
        return QString();
    return QStringLiteral("%1 = %2").arg(QString::fromStdString(pages::RowVariables(layout_)),
                                         QString::fromStdString(pages::RowCode(layout_, section)));
}

}  // namespace termwerk::ui
