/*
 * Replaces the table view's row and column arithmetic with the geometry of the painted map, so
 * that cell rectangles and hit tests agree with the picture. PlaceMap computes the geometry and
 * the lookups only read it, so it has to run again whenever the viewport or the layout changes.
 */
#include "map_view.hpp"

#include <QHeaderView>
#include <QResizeEvent>

namespace termwerk::ui {

MapView::MapView(QWidget* parent) : GridView(parent)
{
    // The headers stay for the accessibility table (its row and column
    // headers come from them); the picture draws the axes itself.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(false);
}

void MapView::PlaceMap(const pages::KvLayout& layout)
{
    // A margin of 4 pixels on each side: a 400 by 300 viewport leaves 392 by 292.
    geometry_ = MapGeometry(layout, QRectF(viewport()->rect()).adjusted(4, 4, -4, -4));
}

QRect MapView::visualRect(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != model())
        return {};
    return geometry_.CellRect(index.row(), index.column()).toAlignedRect();
}

QModelIndex MapView::indexAt(const QPoint& point) const
{
    // Tests the pixel's centre: pixel (10, 20) is looked up at (10.5, 20.5).
    const auto cell = geometry_.CellAt(QPointF(point) + QPointF(0.5, 0.5));
    return cell && model() ? model()->index(cell->row, cell->column) : QModelIndex();
}

void MapView::scrollTo(const QModelIndex&, ScrollHint) {}

QRegion MapView::visualRegionForSelection(const QItemSelection&) const { return viewport()->rect(); }

void MapView::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    PlaceMap(MapLayout());
}

}  // namespace termwerk::ui
