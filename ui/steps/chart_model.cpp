/*
 * Turns the result of an exact minimisation into the cells, headers and fills of the prime chart.
 * SetResult fixes the shape of the table, and ShowStep then recomputes the states for one step
 * without changing that shape. Cells and headers read those states through the same state and
 * focus tests, so they agree on what is open, chosen or struck. Model columns and truth-table rows
 * are numbered differently: columns_ translates the first into the second, and the row sets are
 * indexed by the second.
 */
#include "chart_model.hpp"

#include <QBrush>
#include <QColor>
#include <QFont>

#include "exact/checker.hpp"
#include "ui/colours.hpp"
#include "pages/step_texts.hpp"

namespace termwerk::ui {

namespace {

const QString kMark = QStringLiteral("×");

QString TermStateWord(PrimeChartModel::TermState state, exact::Form form)
{
    switch (state) {
    case PrimeChartModel::TermState::Open: return QStringLiteral("offen");
    case PrimeChartModel::TermState::Essential: return QString::fromUtf8(pages::WordsFor(form).essential);
    case PrimeChartModel::TermState::Chosen: return QStringLiteral("gewählt");
    case PrimeChartModel::TermState::Struck: return QStringLiteral("gestrichen");
    }
    return {};
}

QString RowStateWord(PrimeChartModel::RowState state)
{
    switch (state) {
    case PrimeChartModel::RowState::Open: return QStringLiteral("offen");
    case PrimeChartModel::RowState::Settled: return QStringLiteral("erledigt");
    case PrimeChartModel::RowState::Struck: return QStringLiteral("gestrichen");
    }
    return {};
}

}  // namespace

QString PrimeChartModel::Legend(exact::Form form)
{
    const auto swatch = [](const QColor& fill, const QString& word) {
        return QStringLiteral("<span style=\"background-color:%1\">&nbsp;&nbsp;&nbsp;&nbsp;</span>&nbsp;%2")
            .arg(fill.name(), word.toHtmlEscaped());
    };
    return QStringList{swatch(Colour::kEssentialFill, QString::fromUtf8(pages::WordsFor(form).essential)),
                       swatch(Colour::kChosenFill, QStringLiteral("gewählt")),
                       swatch(Colour::kSettledFill, QStringLiteral("erledigt")),
                       swatch(Colour::kStruckFill, QStringLiteral("gestrichen")),
                       swatch(Colour::kFocusFill, QStringLiteral("dieser Schritt"))}
        .join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}

PrimeChartModel::PrimeChartModel(QObject* parent) : QAbstractTableModel(parent) {}

void PrimeChartModel::SetResult(std::shared_ptr<const exact::ExactResult> result)
{
    // The reset must open before result_ and the vectors change: a view drops its old indexes on
    // it, and those could point past the end of a smaller chart. A null result is accepted and
    // leaves a table without rows and columns.
    beginResetModel();
    result_ = std::move(result);
    columns_.clear();
    termTexts_.clear();
    if (result_) {
        // Walks the set rows upwards: with rows 0, 1, 2 and 6 in the on-set, columns_ becomes 0,
        // 1, 2, 6. The search goes on from r + 1, and a value of kRows or more ends it.
        for (int r = result_->on.Next(); r < exact::RowSet::kRows; r = result_->on.Next(r + 1))
            columns_.push_back(r);
        termTexts_.reserve(result_->primes.size());
        for (const exact::Cube& p : result_->primes)
            termTexts_.push_back(QString::fromStdString(pages::TermText(p, result_->n, result_->form)));
    }
    // The per-term vectors get the length of termTexts_ even without a result, so the state and
    // focus tests can index them for any row the model reports.
    state_ = {};
    essential_.assign(termTexts_.size(), false);
    focusTerms_.assign(termTexts_.size(), false);
    covered_ = {};
    focusRows_ = {};
    if (result_)
        state_ = pages::ChartAfter(*result_, -1);
    endResetModel();
}

// Builds the state afresh from the result, not from the step shown before, so steps can be picked
// in any order, backwards included. With a result set, step must be -1 or a valid index into its
// steps.
void PrimeChartModel::ShowStep(int step)
{
    if (!result_)
        return;
    state_ = pages::ChartAfter(*result_, step);
    const std::size_t terms = result_->primes.size();
    essential_.assign(terms, false);
    focusTerms_.assign(terms, false);
    focusRows_ = {};
    // A term turns essential with the step that picks it, not earlier; for -1 the loop does not
    // run.
    for (int i = 0; i <= step; ++i)
        if (pages::IsPrimaryEssential(*result_, i))
            essential_[static_cast<std::size_t>(result_->steps[static_cast<std::size_t>(i)].term)] = true;
    // The union of the rows of the chosen terms. StateOfColumn needs it to tell a settled row from
    // a struck one, since neither is in open_rows any more.
    covered_ = {};
    for (std::size_t t = 0; t < terms; ++t)
        if (state_.chosen_terms.Test(static_cast<int>(t)))
            covered_ |= result_->primes[t].Rows(result_->n);

    // A negative term or row in a step means there is none to mark. The rows the step settles join
    // the ones it names, so several columns can be in focus at once.
    if (step >= 0) {
        const exact::CoverStep& s = result_->steps[static_cast<std::size_t>(step)];
        for (const int t : {s.term, s.by_term})
            if (t >= 0)
                focusTerms_[static_cast<std::size_t>(t)] = true;
        for (const int r : {s.row, s.by_row})
            if (r >= 0)
                focusRows_.Set(r);
        focusRows_ |= s.settled;
    }
    // The shape is unchanged, so a data change is enough and the view keeps its selection and
    // scroll position. An empty chart has no corner cells to name, hence the test. The headers
    // show states too and need signals of their own.
    if (!columns_.empty() && terms > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    if (terms > 0)
        emit headerDataChanged(Qt::Vertical, 0, rowCount() - 1);
    if (!columns_.empty())
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

// Chosen is asked before open, and a term that is neither counts as struck.
PrimeChartModel::TermState PrimeChartModel::StateOfTerm(int term) const
{
    const auto t = static_cast<std::size_t>(term);
    if (state_.chosen_terms.Test(term))
        return essential_[t] ? TermState::Essential : TermState::Chosen;
    return state_.open_terms.Test(term) ? TermState::Open : TermState::Struck;
}

// Takes a model column, not a row number: with the columns 0, 1, 2, 6, column 3 asks about row 6.
// A row no longer open is settled if a chosen term covers it, and struck otherwise.
PrimeChartModel::RowState PrimeChartModel::StateOfColumn(int column) const
{
    const int row = columns_[static_cast<std::size_t>(column)];
    if (state_.open_rows.Test(row))
        return RowState::Open;
    return covered_.Test(row) ? RowState::Settled : RowState::Struck;
}

bool PrimeChartModel::TermInFocus(int term) const { return focusTerms_[static_cast<std::size_t>(term)]; }

bool PrimeChartModel::ColumnInFocus(int column) const
{
    return focusRows_.Test(columns_[static_cast<std::size_t>(column)]);
}

// Each search stops at its first hit. If the step marks a term but no column, or the reverse, the
// missing coordinate becomes 0: term 2 alone gives the cell (2, 0).
QModelIndex PrimeChartModel::FocusIndex() const
{
    int term = -1, column = -1;
    for (int t = 0; t < rowCount() && term < 0; ++t)
        if (TermInFocus(t))
            term = t;
    for (int c = 0; c < columnCount() && column < 0; ++c)
        if (ColumnInFocus(c))
            column = c;
    if (term < 0 && column < 0)
        return {};
    return index(term < 0 ? 0 : term, column < 0 ? 0 : column);
}

int PrimeChartModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(termTexts_.size());
}

int PrimeChartModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

Qt::ItemFlags PrimeChartModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The tests run from strongest to weakest: focus hides the state, struck wins over chosen, and a
// chosen term wins over a settled column. So the cell of an essential term in a settled column
// gets the essential fill. An empty answer leaves the view's own background.
QVariant PrimeChartModel::CellBackground(int term, int column) const
{
    const bool termFocus = TermInFocus(term);
    const bool rowFocus = ColumnInFocus(column);
    if (termFocus && rowFocus)
        return QBrush(Colour::kFocusCrossFill);
    if (termFocus || rowFocus)
        return QBrush(Colour::kFocusFill);
    const TermState termState = StateOfTerm(term);
    const RowState rowState = StateOfColumn(column);
    if (termState == TermState::Struck || rowState == RowState::Struck)
        return QBrush(Colour::kStruckFill);
    if (termState == TermState::Essential)
        return QBrush(Colour::kEssentialFill);
    if (termState == TermState::Chosen)
        return QBrush(Colour::kChosenFill);
    if (rowState == RowState::Settled)
        return QBrush(Colour::kSettledFill);
    return {};
}

// Reads result_ unchecked; data and headerData return before this call when there is no result.
QString PrimeChartModel::ColumnName(int row) const
{
    // The chart's rows are terms; "Zeile" for its columns would confuse the
    // two. The step texts name them with the same word.
    return QString::fromUtf8(pages::WordsFor(result_->form).column) + QLatin1Char(' ') +
           QString::fromStdString(exact::RowName(row, result_->n));
}

QVariant PrimeChartModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !result_)
        return {};
    const int term = index.row();
    const int column = index.column();
    const int row = columns_[static_cast<std::size_t>(column)];
    // Comes from the term itself, so the marks stay the same whatever step is shown; a step
    // changes colours, not marks.
    const bool covers = result_->primes[static_cast<std::size_t>(term)].Contains(row);
    switch (role) {
    case Qt::DisplayRole: return covers ? kMark : QString();
    case Qt::AccessibleTextRole: return covers ? QStringLiteral("überdeckt") : QStringLiteral("leer");
    case Qt::ToolTipRole:
    case Qt::AccessibleDescriptionRole:
        return termTexts_[static_cast<std::size_t>(term)] +
               (covers ? QStringLiteral(" überdeckt ") : QStringLiteral(" überdeckt nicht ")) + ColumnName(row);
    case Qt::TextAlignmentRole: return QVariant::fromValue(Qt::AlignCenter);
    case Qt::BackgroundRole: return CellBackground(term, column);
    case Qt::ForegroundRole:
        if (StateOfTerm(term) == TermState::Struck || StateOfColumn(column) == RowState::Struck)
            return QBrush(Colour::kStruckText);
        return {};
    default: return {};
    }
}

// Vertical sections are terms, horizontal ones the columns of the chart. Without a result the base
// class answers; a section past the end gets an empty value before it can index the vectors.
QVariant PrimeChartModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (!result_ || section < 0)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Vertical) {
        if (section >= rowCount())
            return {};
        const TermState state = StateOfTerm(section);
        const bool focus = TermInFocus(section);
        switch (role) {
        case Qt::DisplayRole: return termTexts_[static_cast<std::size_t>(section)];
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole:
            return TermStateWord(state, result_->form) + (focus ? QStringLiteral(", dieser Schritt") : QString());
        case Qt::FontRole: {
            QFont font = font_;
            font.setBold(state == TermState::Essential || state == TermState::Chosen || focus);
            font.setStrikeOut(state == TermState::Struck);
            return font;
        }
        case Qt::BackgroundRole:
            if (focus)
                return QBrush(Colour::kFocusFill);
            if (state == TermState::Essential)
                return QBrush(Colour::kEssentialFill);
            if (state == TermState::Chosen)
                return QBrush(Colour::kChosenFill);
            return {};
        case Qt::ForegroundRole: return state == TermState::Struck ? QVariant(QBrush(Colour::kStruckText)) : QVariant();
        default: return {};
        }
    }
    if (section >= columnCount())
        return {};
    const RowState state = StateOfColumn(section);
    const bool focus = ColumnInFocus(section);
    const int row = columns_[static_cast<std::size_t>(section)];
    switch (role) {
    // The truth-table row, not the section: of the columns 0, 1, 2, 6 the last is headed 6.
    case Qt::DisplayRole: return QString::number(row);
    case Qt::ToolTipRole: return ColumnName(row) + QStringLiteral(": ") + RowStateWord(state);
    case Qt::AccessibleDescriptionRole:
        return RowStateWord(state) + (focus ? QStringLiteral(", dieser Schritt") : QString());
    // Unlike a chosen term, a settled row is not set in bold; bold here means the shown step.
    case Qt::FontRole: {
        QFont font = font_;
        font.setBold(focus);
        font.setStrikeOut(state == RowState::Struck);
        return font;
    }
    case Qt::BackgroundRole:
        if (focus)
            return QBrush(Colour::kFocusFill);
        if (state == RowState::Settled)
            return QBrush(Colour::kSettledFill);
        return {};
    case Qt::ForegroundRole: return state == RowState::Struck ? QVariant(QBrush(Colour::kStruckText)) : QVariant();
    default: return {};
    }
}

}  // namespace termwerk::ui
