#include "exercise_paint.hpp"

#include <algorithm>
#include <cmath>

#include "exercise/loop_draft.hpp"
#include "ui/kv/term_colours.hpp"

namespace {

const QColor kFreeFill(0xe8, 0xe8, 0xe8);
const QColor kMark(0xd0, 0x20, 0x20);

QString ValueText(const TruthFunction& f, int row)
{
    return f.ones.Test(row) ? QStringLiteral("1") : f.free.Test(row) ? QStringLiteral("–") : QStringLiteral("0");
}

void PaintCells(QPainter& p, const KvGeometry& g, const ExerciseMapPicture& picture)
{
    const KvLayout& l = g.layout;
    const RowSet on = picture.function.OnSet(picture.form);
    const QFont valueFont = KvPixelFont(g.cell * 0.42, true);
    const QFont rowFont = KvPixelFont(std::clamp(g.cell * 0.2, 6.0, 12.0));
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.columns; ++c) {
            const QRectF cell = g.CellRect(r, c);
            const int v = CellRowValue(l, r, c);
            const bool shown = picture.values;
            p.fillRect(cell, shown && on.Test(v)                   ? kKvOnSetFill
                             : shown && picture.function.free.Test(v) ? kFreeFill
                                                                      : QColor(Qt::white));
            if (picture.marked.Test(v)) {
                p.fillRect(cell, QColor(kMark.red(), kMark.green(), kMark.blue(), 50));
                p.fillRect(cell, QBrush(QColor(kMark.red(), kMark.green(), kMark.blue(), 120), Qt::BDiagPattern));
            }
            if (picture.draft.Test(v))
                p.fillRect(cell, QColor(0x1f, 0x6f, 0xb4, 70));
            if (shown) {
                p.setPen(on.Test(v) ? kKvText : QColor(0x80, 0x80, 0x80));
                p.setFont(valueFont);
                p.drawText(cell, Qt::AlignCenter, ValueText(picture.function, v));
            }
            p.setFont(rowFont);
            p.setPen(QColor(0x70, 0x70, 0x70));
            p.drawText(cell.adjusted(g.cell * 0.06, g.cell * 0.02, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                       QString::number(v));
        }
    p.setPen(QPen(kKvGrid, 1));
    for (int r = 0; r <= l.rows; ++r)
        p.drawLine(QPointF(g.cells.left(), g.cells.top() + r * g.cell), QPointF(g.cells.right(), g.cells.top() + r * g.cell));
    for (int c = 0; c <= l.columns; ++c)
        p.drawLine(QPointF(g.cells.left() + c * g.cell, g.cells.top()), QPointF(g.cells.left() + c * g.cell, g.cells.bottom()));
    p.setPen(QPen(kKvGrid, 2));
    p.drawRect(g.cells);
}

// A block is outlined as the KV page outlines a term, open at the edges it
// goes on across; cells that form no block get a dashed box each, so the
// learner sees what they drew and that it is no block.
void PaintLoops(QPainter& p, const KvGeometry& g, const ExerciseMapPicture& picture)
{
    const int n = picture.function.n;
    const double width = std::max(1.6, g.cell * 0.06);
    const double step = std::max(2.0, g.cell * 0.07);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < picture.loops.size(); ++i) {
        const double inset = width / 2 + 1.5 + static_cast<double>(i % 4) * step;
        const QColor colour = TermColour(static_cast<int>(i));
        const RowSet& cells = picture.loops[i];
        if (const auto cube = BlockCube(n, cells & RowSet::All(n))) {
            p.setPen(QPen(colour, width));
            for (const KvLoop& loop : CubeLoops(g.layout, *cube))
                PaintKvLoop(p, g, loop, inset);
            continue;
        }
        p.setPen(QPen(colour, width, Qt::DashLine));
        for (int v = cells.Next(); v < (1 << n); v = cells.Next(v + 1)) {
            const KvCell cell = CellOfRowValue(g.layout, v);
            p.drawRoundedRect(g.CellRect(cell.row, cell.column).adjusted(inset, inset, -inset, -inset), 4, 4);
        }
    }
}

}  // namespace

void PaintExerciseMap(QPainter& painter, const KvGeometry& geometry, const ExerciseMapPicture& picture)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    PaintCells(painter, geometry, picture);
    PaintKvLabels(painter, geometry);
    PaintLoops(painter, geometry, picture);
    if (picture.current) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(geometry.CellRect(picture.current->row, picture.current->column).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter.restore();
}
