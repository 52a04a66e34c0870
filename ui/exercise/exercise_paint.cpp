#include "exercise_paint.hpp"

#include <algorithm>
#include <cmath>

#include "exercise/loop_draft.hpp"
#include "ui/colours.hpp"
#include "ui/kv/term_colours.hpp"

namespace termwerk::ui {

namespace {

// The cells a verdict points at, hatched red, and the loop being drawn in
// blue, over the cells the KV page paints.
void PaintCells(QPainter& p, const KvGeometry& g, const ExerciseMapPicture& picture)
{
    const auto tint = [&picture](QPainter& painter, const QRectF& cell, int v) {
        if (picture.marked.Test(v)) {
            painter.fillRect(cell, Colour::WithAlpha(Colour::kExerciseMark, 50));
            painter.fillRect(cell, QBrush(Colour::WithAlpha(Colour::kExerciseMark, 120), Qt::BDiagPattern));
        }
        if (picture.draft.Test(v))  // in the first loop's blue
            painter.fillRect(cell, Colour::WithAlpha(TermColour(0), 70));
    };
    PaintKvCells(p, g, picture.function, picture.form, picture.values, tint);
}

// A block is outlined as the KV page outlines a term, open at the edges it
// goes on across; cells that form no block get a dashed box each, so the
// learner sees what they drew and that it is no block.
void PaintLoops(QPainter& p, const KvGeometry& g, const ExerciseMapPicture& picture)
{
    const int n = picture.function.n;
    const double width = KvLoopWidth(g);
    p.setBrush(Qt::NoBrush);
    for (std::size_t i = 0; i < picture.loops.size(); ++i) {
        const double inset = KvLoopInset(g, i);
        const QColor colour = TermColour(static_cast<int>(i));
        const exact::RowSet& cells = picture.loops[i];
        if (const auto cube = exact::BlockCube(n, cells & exact::RowSet::All(n))) {
            p.setPen(QPen(colour, width));
            for (const pages::KvLoop& loop : pages::CubeLoops(g.layout, *cube))
                PaintKvLoop(p, g, loop, inset);
            continue;
        }
        p.setPen(QPen(colour, width, Qt::DashLine));
        for (int v = cells.Next(); v < (1 << n); v = cells.Next(v + 1)) {
            const pages::KvCell cell = pages::CellOfRowValue(g.layout, v);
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
    PaintKvRowValues(painter, geometry);
    if (picture.current) {
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(
            geometry.CellRect(picture.current->row, picture.current->column).adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter.restore();
}

}  // namespace termwerk::ui
