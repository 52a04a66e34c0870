/*
 * Paints the model's map in the viewport and turns clicks and keys into signals that carry a
 * cell's row value; it does not write to the model itself. The geometry is computed from the
 * model's layout on construction, after a model reset and, through the base class, on a resize;
 * painting and hit testing both read it. The current cell is carried over a reset as plain
 * coordinates, since indexes do not survive one.
 */
#include "kv_view.hpp"

#include <QKeyEvent>
#include <QPainter>

#include "kv_model.hpp"

namespace termwerk::ui {

KvView::KvView(KvModel* model, QWidget* parent) : MapView(parent), model_(model)
{
    // Set before the connects below: slots run in the order they were connected, so the view's own
    // reset handler comes first.
    setModel(model);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setAutoFillBackground(true);
    viewport()->setBackgroundRole(QPalette::Base);

    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, [this] {
        const QModelIndex current = currentIndex();
        keptCell_ = current.isValid() ? QPoint(current.column(), current.row()) : QPoint(-1, -1);
    });
    // Runs after the view's own reset, which forgets the current cell: a
    // learner moving through the map by keyboard goes on from where they were.
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        PlaceMap(model_->Layout());
        const QModelIndex kept = model_->index(keptCell_.y(), keptCell_.x());
        if (kept.isValid())
            selectionModel()->setCurrentIndex(kept, QItemSelectionModel::NoUpdate);
        viewport()->update();
    });
    connect(model, &KvModel::highlightChanged, viewport(), qOverload<>(&QWidget::update));
    connect(this, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& index) { emit cellActivated(model_->RowValue(index.row(), index.column())); });
    // MapLayout is pure virtual in the base class, whose constructor therefore cannot do this
    // first placement.
    PlaceMap(model_->Layout());
}

const pages::KvLayout& KvView::MapLayout() const { return model_->Layout(); }

void KvView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), Qt::white);
    PaintKvMap(painter, *model_, geometry_, {currentIndex(), hasFocus()});
}

void KvView::keyPressEvent(QKeyEvent* event)
{
    const QModelIndex current = currentIndex();
    if ((event->key() == Qt::Key_Space || event->key() == Qt::Key_Return) && current.isValid()) {
        emit cellActivated(model_->RowValue(current.row(), current.column()));
        return;
    }
    // The keypad's digits and minus count too (they carry KeypadModifier).
    const int key = event->key();
    if ((key == Qt::Key_0 || key == Qt::Key_1 || key == Qt::Key_Minus) && current.isValid() &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        emit cellValueTyped(model_->RowValue(current.row(), current.column()), key == Qt::Key_Minus ? '-'
                                                                               : key == Qt::Key_1   ? '1'
                                                                                                    : '0');
        return;
    }
    // The base class may move the current cell, and its mark is part of the picture, so the whole
    // viewport is repainted.
    GridView::keyPressEvent(event);
    viewport()->update();
}

}  // namespace termwerk::ui
