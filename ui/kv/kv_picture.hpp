#pragma once
// Drawing the KV map: the axes with their Gray codes and variable bars, the
// cells with value and row value, and every term as rounded outlines around
// its blocks. The same functions paint the page's view, the PNG and the SVG,
// so the saved picture is what the page shows.

#include <QColor>
#include <QFont>
#include <QModelIndex>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

#include "exact/function.hpp"
#include "pages/kv_layout.hpp"

class QPainter;

namespace termwerk::ui {

class KvModel;

// Where the map's parts lie inside an area: the label strips above and to
// the left, the variable bars below and to the right, square cells between.
struct KvGeometry {
    pages::KvLayout layout;
    QRectF cells;           // the cells' outer edge
    double cell = 0;        // side of one cell
    double labelFont = 11;  // pixel size of the axis labels
    double barGap = 12;     // distance between two variable bars

    QRectF CellRect(int row, int column) const;
    // The cell at a point, if any.
    std::optional<pages::KvCell> CellAt(QPointF point) const;
};

KvGeometry MapGeometry(const pages::KvLayout& layout, const QRectF& area);

// The parts of the map other pictures of it share (the page "Übung" and
// its worksheet): the axes with their codes, names and variable bars; and
// a loop round a block, `inset` inside it. A side where the term goes on
// across the map's edge is left open and the two sides beside it run out to
// the edge; only corners between two closed sides are rounded.
void PaintKvLabels(QPainter& painter, const KvGeometry& geometry);
void PaintKvLoop(QPainter& painter, const KvGeometry& geometry, const pages::KvLoop& loop, double inset);
// The pen width of the loops on a map, and how far inside its cells the
// i-th loop runs: four depths in turn, so that loops of overlapping terms
// run side by side instead of on top of each other.
double KvLoopWidth(const KvGeometry& geometry);
double KvLoopInset(const KvGeometry& geometry, std::size_t index);

// The one cell painter of every map (the KV page, the page "Übung" and the
// worksheets), so that their cells cannot drift apart. A map is painted in
// this order: PaintKvCells, PaintKvLabels, the loops, PaintKvRowValues.
//
// The cells: the form's on-set filled, free cells hatched, their values
// ("1", "0", "–"), then the grid. Without `values` (a map to fill in) the
// cells stay blank. `tint`, when given, paints over a cell (its rectangle
// and row value) before the value is written: a highlighted term, a loop
// being drawn.
using KvCellTint = std::function<void(QPainter&, const QRectF&, int)>;
void PaintKvCells(QPainter& painter, const KvGeometry& geometry, const exact::TruthFunction& function, exact::Form form,
                  bool values = true, const KvCellTint& tint = {});
// The small row values in the cells' corners, where the loops run: painted
// after the loops on a light ground, they stay readable under any of them.
void PaintKvRowValues(QPainter& painter, const KvGeometry& geometry);
// Where the row value of a cell is written.
QRectF KvRowValueRect(const KvGeometry& geometry, int row, int column);

struct KvPaintOptions {
    QModelIndex current;  // the cell with the keyboard focus; drawn when focused
    bool focused = false;
};

// The map alone, into the area its geometry was made for.
void PaintKvMap(QPainter& painter, const KvModel& model, const KvGeometry& geometry,
                const KvPaintOptions& options = {});

// The whole picture for saving: a caption, the map, the legend with the term
// colours and the expression line below.
struct KvPictureText {
    QString caption;     // "DNF, Minimum: 6 Terme, 14 Literale"
    QString expression;  // "Q = ..."
};
QSizeF KvPictureSize(const KvModel& model, const KvPictureText& text);
void PaintKvPicture(QPainter& painter, const KvModel& model, const KvPictureText& text);

}  // namespace termwerk::ui
