/*
 * Lets the user draw, extend and remove loops on the map of a truth function, by keyboard or
 * mouse. The model keeps one picture (function, loops, draft, marks, current cell) and signals its
 * changes; the view turns input into cell sets, hands them to the model and repaints everything
 * from that picture. An unfinished keyboard loop lives in the view as draft_ plus keptParts_, an
 * unfinished mouse loop as dragFrom_, and the model sees either only as draft cells until it is
 * finished. Setting a new exercise resets the model, which makes the view drop both and place the
 * map again.
 */
#include "exercise_map.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "exact/checker.hpp"
#include "text/counted.hpp"

namespace termwerk::ui {

ExerciseMapModel::ExerciseMapModel(QObject* parent) : QAbstractTableModel(parent) {}

void ExerciseMapModel::SetExercise(const exact::TruthFunction& f, exact::Form form)
{
    // Row and column counts come from layout_, so it may change only between beginResetModel and
    // endResetModel. Emptying picture_ also drops the loops, draft and marks of the exercise
    // before.
    beginResetModel();
    picture_ = {};
    picture_.function = f;
    picture_.form = form;
    layout_ = pages::MakeKvLayout(f.n);
    editable_ = true;
    endResetModel();
    emit loopsChanged();
    emit pictureChanged();
}

void ExerciseMapModel::CellsChanged()
{
    // All cells are announced, because the accessible text of a cell names the loops it lies in,
    // and removing one loop renumbers those after it.
    emit dataChanged(index(0, 0), index(layout_.rows - 1, layout_.columns - 1));
    emit pictureChanged();
}

void ExerciseMapModel::SetLoops(std::vector<exact::RowSet> loops)
{
    picture_.loops = std::move(loops);
    CellsChanged();
    emit loopsChanged();
}

void ExerciseMapModel::AddLoop(const exact::RowSet& cells)
{
    // An empty loop would count in the numbering, yet LoopAt could never find it.
    if (cells.None())
        return;
    picture_.loops.push_back(cells);
    CellsChanged();
    emit loopsChanged();
}

void ExerciseMapModel::AddToLastLoop(const exact::RowSet& cells)
{
    if (picture_.loops.empty()) {
        AddLoop(cells);
        return;
    }
    picture_.loops.back() |= cells;
    CellsChanged();
    emit loopsChanged();
}

// Ignores an index out of range, so the result of LoopAt can be passed on unchecked, including its
// -1 for a cell in no loop.
void ExerciseMapModel::RemoveLoop(int index)
{
    if (index < 0 || index >= static_cast<int>(picture_.loops.size()))
        return;
    picture_.loops.erase(picture_.loops.begin() + index);
    CellsChanged();
    emit loopsChanged();
}

int ExerciseMapModel::LoopAt(int rowValue) const
{
    // Searches from the newest loop back, so where loops overlap the last one drawn is found
    // first. With loops {0, 1} and {1, 3}, row value 1 gives index 1, row value 0 gives index 0
    // and row value 2 gives -1.
    for (int i = static_cast<int>(picture_.loops.size()) - 1; i >= 0; --i)
        if (picture_.loops[static_cast<std::size_t>(i)].Test(rowValue))
            return i;
    return -1;
}

void ExerciseMapModel::SetDraft(const exact::RowSet& cells)
{
    // A drag calls this on every mouse move, mostly with the same cells; only a real change causes
    // a repaint.
    if (cells == picture_.draft)
        return;
    picture_.draft = cells;
    emit pictureChanged();
}

void ExerciseMapModel::SetMarked(const exact::RowSet& cells)
{
    if (cells == picture_.marked)
        return;
    picture_.marked = cells;
    emit pictureChanged();
}

void ExerciseMapModel::SetCurrent(std::optional<pages::KvCell> cell)
{
    picture_.current = cell;
    emit pictureChanged();
}

// Takes a zero-based index but names the loop from 1. An index outside the list, a negative one
// included, makes at() throw std::out_of_range.
QString ExerciseMapModel::LoopText(int index) const
{
    const exact::RowSet& cells = picture_.loops.at(static_cast<std::size_t>(index));
    QStringList rows;
    for (int v = cells.Next(); v < exact::RowSet::kRows; v = cells.Next(v + 1))
        rows << QString::number(v);
    const int count = cells.Count();
    return QStringLiteral("Schleife %1: %2, %3")
        .arg(index + 1)
        .arg(QString::fromStdString(text::Counted(count, "Feld", "Felder")), rows.join(QStringLiteral(", ")));
}

int ExerciseMapModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : layout_.rows; }

int ExerciseMapModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : layout_.columns; }

QVariant ExerciseMapModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const int v = pages::CellRowValue(layout_, index.row(), index.column());
    const exact::TruthFunction& f = picture_.function;
    const QString value = f.ones.Test(v)   ? QStringLiteral("1")
                          : f.free.Test(v) ? QStringLiteral("–")
                                           : QStringLiteral("0");
    switch (role) {
    case Qt::DisplayRole: return value;
    case Qt::AccessibleTextRole: {
        QStringList loops;
        // Numbers loops as LoopText does: a cell in loops[0] and loops[2] reads "in den Schleifen
        // 1, 3".
        for (std::size_t i = 0; i < picture_.loops.size(); ++i)
            if (picture_.loops[i].Test(v))
                loops << QString::number(i + 1);
        const QString where = loops.isEmpty() ? QStringLiteral("in keiner Schleife")
                              : loops.size() == 1
                                  ? QStringLiteral("in Schleife ") + loops.front()
                                  : QStringLiteral("in den Schleifen ") + loops.join(QStringLiteral(", "));
        const QString shown = f.free.Test(v) ? QStringLiteral("frei") : value;
        QString text =
            QStringLiteral("%1, Zeile %2, %3").arg(shown, QString::fromStdString(exact::RowName(v, f.n)), where);
        if (picture_.marked.Test(v))
            text += QStringLiteral(", markiert");
        return text;
    }
    default: return {};
    }
}

QVariant ExerciseMapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    if (orientation == Qt::Horizontal)
        return QStringLiteral("%1 = %2").arg(QString::fromStdString(pages::ColumnVariables(layout_)),
                                             QString::fromStdString(pages::ColumnCode(layout_, section)));
    return QStringLiteral("%1 = %2").arg(QString::fromStdString(pages::RowVariables(layout_)),
                                         QString::fromStdString(pages::RowCode(layout_, section)));
}

ExerciseMapView::ExerciseMapView(ExerciseMapModel* model, QWidget* parent) : MapView(parent), model_(model)
{
    setModel(model);
    setFocusPolicy(Qt::StrongFocus);
    // Drafts hold cells of the old layout and must not outlive it; with dragFrom_ cleared, the
    // rest of a running drag is ignored. The reset also leaves no current index, so the first cell
    // becomes current again.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        draft_.reset();
        keptParts_ = {};
        dragFrom_.reset();
        PlaceMap(model_->Layout());
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    });
    // Painting happens on the viewport, so that is the widget to update, not the view itself.
    connect(model, &ExerciseMapModel::pictureChanged, viewport(), qOverload<>(&QWidget::update));
    // The model may have got its exercise before this view existed; no reset would then follow to
    // place the map.
    PlaceMap(model_->Layout());
}

const pages::KvLayout& ExerciseMapView::MapLayout() const { return model_->Layout(); }

void ExerciseMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    PaintExerciseMap(painter, geometry_, model_->Picture());
}

void ExerciseMapView::focusInEvent(QFocusEvent* event)
{
    GridView::focusInEvent(event);
    // The picture names a current cell only while the view has the focus; focusOutEvent takes it
    // out again. The view's current index itself stays.
    model_->SetCurrent(Current());
}

void ExerciseMapView::focusOutEvent(QFocusEvent* event)
{
    GridView::focusOutEvent(event);
    model_->SetCurrent(std::nullopt);
}

pages::KvCell ExerciseMapView::Current() const
{
    const QModelIndex current = currentIndex();
    return current.isValid() ? pages::KvCell{current.row(), current.column()} : pages::KvCell{};
}

void ExerciseMapView::MoveTo(pages::KvCell cell)
{
    selectionModel()->setCurrentIndex(model_->index(cell.row, cell.column), QItemSelectionModel::NoUpdate);
    if (hasFocus())
        model_->SetCurrent(cell);
}

void ExerciseMapView::ShowDraft()
{
    // Without an open draft this sends an empty set, which clears the drawn one. Call it after
    // each change of draft_ or keptParts_.
    model_->SetDraft(draft_ ? keptParts_ | exercise::DraftCells(model_->Layout(), *draft_) : exact::RowSet{});
}

void ExerciseMapView::keyPressEvent(QKeyEvent* event)
{
    int dRow = 0, dColumn = 0;
    switch (event->key()) {
    case Qt::Key_Up: dRow = -1; break;
    case Qt::Key_Down: dRow = 1; break;
    case Qt::Key_Left: dColumn = -1; break;
    case Qt::Key_Right: dColumn = 1; break;
    default: break;
    }
    const pages::KvLayout& layout = model_->Layout();
    // Arrows with a modifier fall through to the base class. While a draft is open, a plain arrow
    // moves its corner and the current cell follows; otherwise it just steps the current cell.
    if ((dRow != 0 || dColumn != 0) && event->modifiers() == Qt::NoModifier) {
        if (draft_) {
            draft_ = exercise::MoveDraftCorner(layout, *draft_, dRow, dColumn);
            MoveTo(exercise::DraftCorner(layout, *draft_));
            ShowDraft();
        } else {
            MoveTo(exercise::StepCell(layout, Current(), dRow, dColumn));
        }
        return;
    }
    const bool editable = model_->Editable();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!editable)
            break;
        // The first Enter opens a draft at the current cell, the second stores the kept parts and
        // the open block together as one loop. Cells covered by both count once, since the sets
        // are united.
        if (draft_) {
            model_->AddLoop(keptParts_ | exercise::DraftCells(layout, *draft_));
            draft_.reset();
            keptParts_ = {};
        } else {
            draft_ = exercise::LoopDraft{Current()};
        }
        ShowDraft();
        return;
    case Qt::Key_Space:
        if (draft_) {
            // Space sets the block aside and begins another at the current cell, so a loop can be
            // put together from several blocks before Enter stores it.
            keptParts_ |= exercise::DraftCells(layout, *draft_);
            draft_ = exercise::LoopDraft{Current()};
            ShowDraft();
            return;
        }
        break;
    case Qt::Key_Escape:
        // Escape is used up only when there is a draft to drop; otherwise the base class gets it.
        if (draft_) {
            draft_.reset();
            keptParts_ = {};
            ShowDraft();
            return;
        }
        break;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        // Removes the newest loop on the current cell. The key counts as handled even if no loop
        // lies there.
        if (editable && !draft_) {
            const pages::KvCell cell = Current();
            model_->RemoveLoop(model_->LoopAt(pages::CellRowValue(layout, cell.row, cell.column)));
            return;
        }
        break;
    default: break;
    }
    GridView::keyPressEvent(event);
}

// The cell under a point, counted on past the map's edges (-1 is left of
// the first column), so that a drag out of the map goes on at the other side.
pages::KvCell ExerciseMapView::CellBeyond(QPointF point) const
{
    // A plain cast would round towards zero and put a point just left of the map into column 0.
    // With cells 40 wide, an offset of -10 gives -0.25, which floor turns into -1.
    const auto floorDiv = [](double offset, double cell) { return static_cast<int>(std::floor(offset / cell)); };
    return {floorDiv(point.y() - geometry_.cells.top(), geometry_.cell),
            floorDiv(point.x() - geometry_.cells.left(), geometry_.cell)};
}

// Needs dragFrom_ to be set, as it is dereferenced here.
exact::RowSet ExerciseMapView::DragCells(QPointF point) const
{
    const pages::KvLayout& layout = model_->Layout();
    const pages::KvCell to = CellBeyond(point);
    exercise::LoopDraft draft{*dragFrom_};
    // Limits the span so that the block is at most as high as the map. With 4 rows the span stays
    // within -3 to 3: a drag from row 1 to row 9 gives 8 and is cut to 3. Columns work the same
    // way.
    draft.rowSpan = std::clamp(to.row - dragFrom_->row, 1 - layout.rows, layout.rows - 1);
    draft.columnSpan = std::clamp(to.column - dragFrom_->column, 1 - layout.columns, layout.columns - 1);
    return exercise::DraftCells(layout, draft);
}

void ExerciseMapView::mousePressEvent(QMouseEvent* event)
{
    // Comes before MoveTo, which puts the current cell into the picture only when the view has the
    // focus.
    setFocus(Qt::MouseFocusReason);
    const auto cell = geometry_.CellAt(event->position());
    // A drag has to start inside the map, and the mouse does nothing more while a keyboard draft
    // is open, so the two kinds of draft never mix.
    if (!cell || !model_->Editable() || draft_)
        return;
    MoveTo(*cell);
    if (event->button() == Qt::RightButton) {
        model_->RemoveLoop(model_->LoopAt(pages::CellRowValue(model_->Layout(), cell->row, cell->column)));
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    dragFrom_ = cell;
    // Ctrl counts as it was at the press; letting go of it during the drag changes nothing.
    dragAdds_ = (event->modifiers() & Qt::ControlModifier) != 0;
    model_->SetDraft(DragCells(event->position()));
}

void ExerciseMapView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragFrom_)
        return;
    // Outside the map the current cell stays where it was last, while the draft still follows the
    // pointer.
    if (const auto cell = geometry_.CellAt(event->position()))
        MoveTo(*cell);
    model_->SetDraft(DragCells(event->position()));
}

void ExerciseMapView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!dragFrom_ || event->button() != Qt::LeftButton)
        return;
    // The cells are taken before dragFrom_ is cleared, since DragCells reads it. A click without
    // movement has span 0 both ways and still yields a loop from the pressed cell.
    const exact::RowSet cells = DragCells(event->position());
    dragFrom_.reset();
    model_->SetDraft({});
    if (dragAdds_)
        model_->AddToLastLoop(cells);
    else
        model_->AddLoop(cells);
}

}  // namespace termwerk::ui
