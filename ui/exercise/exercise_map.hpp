#pragma once
// The map of the page "Übung", on which a learner draws loops.
//
// The model holds the picture (function, loops, the loop being drawn, the
// cells a verdict points at) and gives every cell to the accessibility table
// with its value, row and loops. The view paints it (PaintExerciseMap) and
// turns mouse and keys into loops:
//   mouse: drag over cells draws a loop, and on past the map's edge at the
//          other side; with Ctrl the rectangle becomes a further part of
//          the last loop (a block in stripes, or across the edge); the
//          right button removes the newest loop on the cell;
//   keys:  arrows move round the edges; Enter opens a loop at the cell and
//          closes it again, arrows in between stretch it, also across an
//          edge; Space keeps the stretched part and starts another at the
//          cell; Escape drops the open loop; Delete removes the newest loop
//          on the cell.

#include <QAbstractTableModel>
#include <optional>
#include <vector>

#include "exercise/loop_draft.hpp"
#include "ui/kv/map_view.hpp"
#include "ui/exercise/exercise_paint.hpp"

namespace termwerk::ui {

class ExerciseMapModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ExerciseMapModel(QObject* parent = nullptr);

    // A new map: no loops, nothing drawn or marked.
    void SetExercise(const exact::TruthFunction& f, exact::Form form);
    const ExerciseMapPicture& Picture() const { return picture_; }
    const pages::KvLayout& Layout() const { return layout_; }

    // Loops can be drawn only while editable (not while a solution is shown).
    bool Editable() const { return editable_; }
    void SetEditable(bool editable) { editable_ = editable; }

    const std::vector<exact::RowSet>& Loops() const { return picture_.loops; }
    void SetLoops(std::vector<exact::RowSet> loops);
    void AddLoop(const exact::RowSet& cells);
    void AddToLastLoop(const exact::RowSet& cells);
    void RemoveLoop(int index);
    // The newest loop that takes the cell, or -1.
    int LoopAt(int rowValue) const;

    void SetDraft(const exact::RowSet& cells);
    void SetMarked(const exact::RowSet& cells);
    void SetCurrent(std::optional<pages::KvCell> cell);

    // "Schleife 2: 4 Felder, 0, 1, 4, 5"
    QString LoopText(int index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void loopsChanged();
    void pictureChanged();

private:
    void CellsChanged();

    ExerciseMapPicture picture_;
    pages::KvLayout layout_ = pages::MakeKvLayout(2);
    bool editable_ = true;
};

class ExerciseMapView : public MapView {
    Q_OBJECT
public:
    explicit ExerciseMapView(ExerciseMapModel* model, QWidget* parent = nullptr);

    // A loop is open on the keyboard.
    bool Drafting() const { return draft_.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    const pages::KvLayout& MapLayout() const override;

private:
    pages::KvCell Current() const;
    void MoveTo(pages::KvCell cell);
    void ShowDraft();
    pages::KvCell CellBeyond(QPointF point) const;
    // The cells from the drag's first cell to the point, round the edges.
    exact::RowSet DragCells(QPointF point) const;

    ExerciseMapModel* model_;
    // The keyboard's open loop: the parts kept with Space and the part
    // being stretched.
    std::optional<exercise::LoopDraft> draft_;
    exact::RowSet keptParts_;
    // The mouse's drag: its first cell and whether it adds to the last loop.
    std::optional<pages::KvCell> dragFrom_;
    bool dragAdds_ = false;
};

}  // namespace termwerk::ui
