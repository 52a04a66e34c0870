/*
 * Draws a KV map through QPainter and builds the picture with caption, legend and expression
 * around it. MapGeometry first fits the layout into an area, and the resulting KvGeometry goes to
 * the painting functions, so that cells, labels, loops and hazard marks agree on their positions.
 * PaintKvMap then lays these on top of each other in a fixed order, later layers covering earlier
 * ones. PaintKvPicture takes its measure from KvPictureSize, places the map with MapGeometry and
 * writes the remaining text beside and below it. The model is only read here.
 */
#include "kv_picture.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "kv_model.hpp"
#include "minimise/free_row.hpp"
#include "ui/colours.hpp"
#include "ui/fonts.hpp"

namespace termwerk::ui {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A free cell is hatched, so that it stands apart from 0 and 1 in black and
// white too. Drawn as lines cut to the cell by hand: the SVG output knows
// neither pattern brushes nor clipping.
void PaintFreeHatch(QPainter& p, const QRectF& cell)
{
    p.save();
    p.setPen(QPen(Colour::kKvFreeHatch, 1));
    // The width serves for both directions, so the cell must be square, as CellRect makes it.
    const double w = cell.width();
    // At least 4 units apart, so that the hatch of a small cell does not close up to a solid fill.
    // A cell of 60 gets step 10 and eleven lines, d = 10 to 110; d = 70 runs from (60, 10) to (10,
    // 60).
    const double step = std::max(4.0, w / 6);
    for (double d = step; d < 2 * w; d += step) {
        // The line x + y = d across the square, from its top or right edge
        // to its left or bottom edge.
        const QPointF from = d <= w ? QPointF(d, 0) : QPointF(w, d - w);
        const QPointF to = d <= w ? QPointF(0, d) : QPointF(d - w, w);
        p.drawLine(cell.topLeft() + from, cell.topLeft() + to);
    }
    p.restore();
}

}  // namespace

// Paints outside g.cells, in the strips that MapGeometry reserved with the same two fonts; a
// change to a font or distance here needs the matching change there. The painter's pen and font
// are left changed.
void PaintKvLabels(QPainter& p, const KvGeometry& g)
{
    const pages::KvLayout& l = g.layout;
    const QFont font = NamedFont(FontFamily::Tahoma, g.labelFont);
    const QFont names = NamedFont(FontFamily::Tahoma, g.labelFont, true);
    const QFontMetricsF fm(font);
    p.setPen(Colour::kKvText);

    // Codes above the columns and left of the rows; the column codes shrink
    // to leave a gap between neighbours in narrow columns.
    const double codeWidth = fm.horizontalAdvance(Text(pages::ColumnCode(l, 0)));
    // The code of column 0 is measured for all columns. With a cell of 20 and a code 28 wide, a
    // font of 11 shrinks to 11 * 14 / 28 = 5.5. The strip's height below still comes from the
    // unshrunk font.
    p.setFont(codeWidth > g.cell - 6 ? NamedFont(FontFamily::Tahoma, g.labelFont * (g.cell - 6) / codeWidth) : font);
    const double codeHeight = fm.height() + 4;
    for (int c = 0; c < l.columns; ++c) {
        const QRectF cell = g.CellRect(0, c);
        p.drawText(QRectF(cell.left(), g.cells.top() - codeHeight, cell.width(), codeHeight),
                   Qt::AlignHCenter | Qt::AlignBottom, Text(pages::ColumnCode(l, c)));
    }
    p.setFont(font);
    // Without row variables there is a single unnamed row, so neither codes nor, further down, row
    // names are drawn.
    if (l.rowVariables > 0)
        for (int r = 0; r < l.rows; ++r) {
            const QRectF cell = g.CellRect(r, 0);
            // The width of 200 is mere room for the text; the right alignment puts the code 5
            // units left of the cells.
            p.drawText(QRectF(g.cells.left() - 200, cell.top(), 200 - 5, cell.height()),
                       Qt::AlignRight | Qt::AlignVCenter, Text(pages::RowCode(l, r)));
        }

    // The corner names the axes: a diagonal from the cells' corner, the
    // column variables above it, the row variables below it.
    p.setFont(names);
    const QFontMetricsF nm(names);
    // High enough for the column codes and, above them, one line of variable names. Used in both
    // directions, it makes the diagonal run at 45 degrees.
    const double reach = codeHeight + nm.height();
    const QPointF outer = g.cells.topLeft() - QPointF(reach, reach);
    p.setPen(QPen(Colour::kKvGrid, 1));
    p.drawLine(outer, g.cells.topLeft());
    p.setPen(Colour::kKvText);
    const QString columnNames = Text(pages::ColumnVariables(l));
    p.drawText(QRectF(g.cells.left() - reach / 2, outer.y(), 400, nm.height()), Qt::AlignLeft | Qt::AlignTop,
               columnNames);
    if (l.rowVariables > 0) {
        const QString rowNames = Text(pages::RowVariables(l));
        // The box ends nm.height() + 4 left of the cells. At the height of its top edge the
        // diagonal is nm.height() + 1 left of them, so the names stay 3 units clear of the line.
        p.drawText(QRectF(g.cells.left() - nm.height() - 404, g.cells.top() - nm.height() - 1, 400, nm.height()),
                   Qt::AlignRight | Qt::AlignBottom, rowNames);
    }

    // Bars: below the map for the column variables, right of it for the row
    // variables, each over the cells where its variable is 1.
    p.setFont(font);
    // The end ticks reach this far to both sides of a bar. With a gap of 20, lane 0 lies 16 from
    // the map and takes up 10 to 22, lane 1 lies at 36 and takes up 30 to 42, so neighbouring
    // lanes stay apart.
    const double tick = g.barGap * 0.3;
    const auto barLine = [&](QPointF from, QPointF to, bool horizontal) {
        p.setPen(QPen(Colour::kKvText, 1.6));
        p.drawLine(from, to);
        const QPointF t = horizontal ? QPointF(0, tick) : QPointF(tick, 0);
        p.drawLine(from - t, from + t);
        p.drawLine(to - t, to + t);
    };
    for (const pages::KvBar& bar : pages::VariableBars(l)) {
        // Variable 0 is A, 1 is B and so on.
        const QString name(QChar('A' + bar.variable));
        if (bar.columns) {
            const double y = g.cells.bottom() + g.barGap * (bar.lane + 0.8);
            // Pulled in by 3 at both ends, so that a bar stops short of the cell borders it spans.
            const double x0 = g.cells.left() + bar.start * g.cell + 3;
            const double x1 = g.cells.left() + (bar.start + bar.length) * g.cell - 3;
            barLine({x0, y}, {x1, y}, true);
            const double w = fm.horizontalAdvance(name) + 6;
            const QRectF label((x0 + x1 - w) / 2, y - fm.height() / 2, w, fm.height());
            // The white patch interrupts the bar behind its name, so it must come after the line
            // and before the text.
            p.fillRect(label, Qt::white);
            p.setPen(Colour::kKvText);
            p.drawText(label, Qt::AlignCenter, name);
        } else {
            const double x = g.cells.right() + g.barGap * (bar.lane + 0.8);
            const double y0 = g.cells.top() + bar.start * g.cell + 3;
            const double y1 = g.cells.top() + (bar.start + bar.length) * g.cell - 3;
            barLine({x, y0}, {x, y1}, false);
            const double h = fm.height();
            const QRectF label(x - g.barGap / 2, (y0 + y1 - h) / 2, g.barGap, h);
            p.fillRect(label, Qt::white);
            p.setPen(Colour::kKvText);
            p.drawText(label, Qt::AlignCenter, name);
        }
    }
}

// Paints each cell from the bottom up: ground, hatch, tint, value. Without `values` only white
// ground, tint and grid remain. The closing drawRect also fills with the painter's current brush,
// so the caller must come with no brush set or the finished cells would be covered.
void PaintKvCells(QPainter& p, const KvGeometry& g, const exact::TruthFunction& f, exact::Form form, bool values,
                  const KvCellTint& tint)
{
    const pages::KvLayout& l = g.layout;
    // The fill follows the on-set of the chosen form, but the digit further down follows f.ones,
    // so a cell reads the same 0 or 1 whichever form is shown.
    const exact::RowSet on = f.OnSet(form);
    const QFont valueFont = NamedFont(FontFamily::Tahoma, g.cell * 0.42, true);
    for (int r = 0; r < l.rows; ++r)
        for (int c = 0; c < l.columns; ++c) {
            const QRectF cell = g.CellRect(r, c);
            const int v = pages::CellRowValue(l, r, c);
            const bool free = f.free.Test(v);
            p.fillRect(cell, values && on.Test(v) ? Colour::kKvOnSetFill : QColor(Qt::white));
            if (values && free)
                PaintFreeHatch(p, cell);
            // After the fill and hatch, which would hide the tint, and before the value, which the
            // tint would otherwise discolour.
            if (tint)
                tint(p, cell, v);
            if (!values)
                continue;
            p.setPen(on.Test(v) || free ? Colour::kKvText : Colour::kKvOffText);
            p.setFont(valueFont);
            // Free is tested first, so a free cell shows its own mark whatever f.ones holds for
            // that row.
            p.drawText(cell, Qt::AlignCenter,
                       free             ? QString::fromUtf8(minimise::kFreeCellText)
                       : f.ones.Test(v) ? QStringLiteral("1")
                                        : QStringLiteral("0"));
        }
    // The grid waits until all cells are filled, because each fill would cover half of the line it
    // shares with a neighbour drawn earlier.
    p.setPen(QPen(Colour::kKvGrid, 1));
    for (int r = 0; r <= l.rows; ++r)
        p.drawLine(QPointF(g.cells.left(), g.cells.top() + r * g.cell),
                   QPointF(g.cells.right(), g.cells.top() + r * g.cell));
    for (int c = 0; c <= l.columns; ++c)
        p.drawLine(QPointF(g.cells.left() + c * g.cell, g.cells.top()),
                   QPointF(g.cells.left() + c * g.cell, g.cells.bottom()));
    p.setPen(QPen(Colour::kKvGrid, 2));
    p.drawRect(g.cells);
}

namespace {

// Used for measuring and for drawing the row numbers, which keeps the patch behind a number
// fitting its text. A cell of 50 gives size 10, one of 96 would give 19.2 and is held at 13.
QFont RowValueFont(const KvGeometry& g) { return NamedFont(FontFamily::Tahoma, std::clamp(g.cell * 0.2, 7.0, 13.0)); }

}  // namespace

// The place of the small row number in the cell's upper left corner, as large as its text: in a
// cell of 50 it starts 3.5 from the left and 1.5 from the top.
QRectF KvRowValueRect(const KvGeometry& g, int row, int column)
{
    const QFontMetricsF metrics(RowValueFont(g));
    const QRectF cell = g.CellRect(row, column);
    const QString value = QString::number(pages::CellRowValue(g.layout, row, column));
    return {cell.left() + g.cell * 0.07, cell.top() + g.cell * 0.03, metrics.horizontalAdvance(value),
            metrics.height()};
}

void PaintKvRowValues(QPainter& p, const KvGeometry& g)
{
    p.setFont(RowValueFont(g));
    for (int r = 0; r < g.layout.rows; ++r)
        for (int c = 0; c < g.layout.columns; ++c) {
            const QRectF text = KvRowValueRect(g, r, c);
            // The patch, one unit wider than the number on either side, lies over whatever was
            // painted before; this is why PaintKvMap draws the numbers after the loops.
            p.fillRect(text.adjusted(-1, 0, 1, 0), Colour::kKvRowValueGround);
            p.setPen(Colour::kKvRowValue);
            p.drawText(text, Qt::AlignLeft | Qt::AlignTop, QString::number(pages::CellRowValue(g.layout, r, c)));
        }
}

// Draws one block's outline with the pen and brush the caller has set. A side marked open gets no
// line: there the outline runs out to the map's edge, to be read as going on at the opposite edge.
void PaintKvLoop(QPainter& p, const KvGeometry& g, const pages::KvLoop& loop, double inset)
{
    const pages::KvBlock& b = loop.block;
    double left = g.cells.left() + b.column * g.cell + inset;
    double top = g.cells.top() + b.row * g.cell + inset;
    double right = g.cells.left() + (b.column + b.columns) * g.cell - inset;
    double bottom = g.cells.top() + (b.row + b.rows) * g.cell - inset;
    // An open side drops its inset, so the lines beside it end exactly on the edge. With cells of
    // 50 and inset 4, a block in the last of four columns, open to the right, spans 154 to 200
    // from the map's left.
    if (loop.openLeft)
        left = g.cells.left();
    if (loop.openRight)
        right = g.cells.right();
    if (loop.openTop)
        top = g.cells.top();
    if (loop.openBottom)
        bottom = g.cells.bottom();
    // Two radii take 60 percent of the shorter side, so two corners on one side never overlap.
    const double r = std::min(right - left, bottom - top) * 0.3;
    // A corner is rounded only where both of its sides are drawn; next to an open side the line
    // runs on straight.
    const bool topLeft = !loop.openTop && !loop.openLeft;
    const bool topRight = !loop.openTop && !loop.openRight;
    const bool bottomRight = !loop.openBottom && !loop.openRight;
    const bool bottomLeft = !loop.openBottom && !loop.openLeft;
    // A closed loop is drawn as one shape; the pieces below are for loops with at least one open
    // side.
    if (topLeft && topRight && bottomRight && bottomLeft) {
        p.drawRoundedRect(QRectF(QPointF(left, top), QPointF(right, bottom)), r, r);
        return;
    }
    // Shortens a line by the radius at a rounded end, where the arc takes over, and by nothing at
    // an open one.
    const auto cut = [r](bool round) { return round ? r : 0.0; };
    if (!loop.openTop)
        p.drawLine(QPointF(left + cut(topLeft), top), QPointF(right - cut(topRight), top));
    if (!loop.openRight)
        p.drawLine(QPointF(right, top + cut(topRight)), QPointF(right, bottom - cut(bottomRight)));
    if (!loop.openBottom)
        p.drawLine(QPointF(right - cut(bottomRight), bottom), QPointF(left + cut(bottomLeft), bottom));
    if (!loop.openLeft)
        p.drawLine(QPointF(left, bottom - cut(bottomLeft)), QPointF(left, top + cut(topLeft)));
    // Qt's angles: 0 at three o'clock, counter-clockwise, in 1/16 degree.
    const double d = 2 * r;
    // Each arc is a quarter of a circle in a box of side 2r set into its corner, so its ends meet
    // the shortened lines. This one runs from twelve o'clock (90) to nine o'clock (180).
    if (topLeft)
        p.drawArc(QRectF(left, top, d, d), 90 * 16, 90 * 16);
    if (topRight)
        p.drawArc(QRectF(right - d, top, d, d), 0, 90 * 16);
    if (bottomRight)
        p.drawArc(QRectF(right - d, bottom - d, d, d), 270 * 16, 90 * 16);
    if (bottomLeft)
        p.drawArc(QRectF(left, bottom - d, d, d), 180 * 16, 90 * 16);
}

// In proportion to the cell, but no thinner than 1.6: a cell of 40 gives 2.6, one of 20 would give
// 1.3 and gets 1.6.
double KvLoopWidth(const KvGeometry& g) { return std::max(1.6, g.cell * 0.065); }

// Staggers the loops by their index, so that terms sharing a side are not drawn on the same line.
// With a cell of 40 the insets are 2.8, 5.8, 8.8 and 11.8; index 4 starts again at 2.8, which
// keeps the loops from creeping ever further inwards.
double KvLoopInset(const KvGeometry& g, std::size_t index)
{
    constexpr std::size_t kDepths = 4;
    const double step = std::max(2.0, g.cell * 0.075);
    return KvLoopWidth(g) / 2 + 1.5 + static_cast<double>(index % kDepths) * step;
}

namespace {

// The index of a term sets its inset and also its stacking: later terms lie over earlier ones, the
// highlighted one included.
void PaintOutlines(QPainter& p, const KvModel& model, const KvGeometry& g)
{
    const double width = KvLoopWidth(g);
    for (std::size_t i = 0; i < model.Terms().size(); ++i) {
        const KvTerm& term = model.Terms()[i];
        const double inset = KvLoopInset(g, i);
        QColor colour = term.colour;
        // A negative highlight means none, and then no term is dimmed.
        const bool dim = model.HighlightedTerm() >= 0 && model.HighlightedTerm() != static_cast<int>(i);
        if (dim)
            colour.setAlpha(70);
        QPen pen(colour, model.HighlightedTerm() == static_cast<int>(i) ? width * 1.6 : width);
        if (term.dashed)
            pen.setStyle(Qt::DashLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        // One cube may give several loops, the pieces of a block that runs across the map's edge;
        // they share pen and inset and so read as one term.
        for (const pages::KvLoop& loop : pages::CubeLoops(g.layout, term.cube))
            PaintKvLoop(p, g, loop, inset);
    }
}

// A static hazard: a black bar across the side the two cells share, from a
// dot in each, clear of the values in the middle; where they touch across
// the map's edge, a bar from each dot out to that edge.
void PaintHazards(QPainter& p, const KvModel& model, const KvGeometry& g)
{
    p.setPen(QPen(Qt::black, std::max(2.0, g.cell * 0.045), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::black);
    const double dot = std::max(2.5, g.cell * 0.05);
    const double reach = g.cell * 0.32;  // from the centre towards the shared side
    for (const exact::Hazard& hazard : model.Hazards()) {
        const pages::KvCell a = pages::CellOfRowValue(g.layout, hazard.row);
        const pages::KvCell b = pages::CellOfRowValue(g.layout, hazard.other);
        // One step in one direction means a shared side. Columns 0 and 3 of the same row are 3
        // apart and so count as meeting across the edge.
        const bool touching = std::abs(a.row - b.row) + std::abs(a.column - b.column) == 1;
        // Both cells are handled alike with the roles swapped, each drawing its own dot and its
        // own half of the bar.
        for (const auto& [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
            const QPointF centre = g.CellRect(from.row, from.column).center();
            // The direction of the shared side: towards the other cell, or
            // away from it where the two meet across the edge.
            QPointF towards(to.column - from.column, to.row - from.row);
            // For columns 0 and 3 the way from the first cell is (3, 0); turned round it points
            // left, out to the edge where the two meet.
            if (!touching)
                towards = -towards;
            // The two rows of a hazard must lie in different cells, otherwise this length is 0 and
            // the division below has no direction to give.
            const double length = std::hypot(towards.x(), towards.y());
            towards /= length;
            const QPointF start = centre + towards * reach;
            p.drawEllipse(start, dot, dot);
            // Between touching cells each half ends at the shared side, so the two join there:
            // with a cell of 50, from 16 to 25 off the centre. Otherwise the end lies on the map's
            // border, and the coordinate without a direction stays that of the dot, which keeps
            // the bar level or upright.
            const QPointF end = touching ? centre + towards * (g.cell / 2)
                                         : QPointF(towards.x() < 0   ? g.cells.left()
                                                   : towards.x() > 0 ? g.cells.right()
                                                                     : start.x(),
                                                   towards.y() < 0   ? g.cells.top()
                                                   : towards.y() > 0 ? g.cells.bottom()
                                                                     : start.y());
            p.drawLine(start, end);
        }
    }
}

}  // namespace

// Does no range check; row and column must lie within the layout.
QRectF KvGeometry::CellRect(int row, int column) const
{
    return {cells.left() + column * cell, cells.top() + row * cell, cell, cell};
}

// The reverse of CellRect: finds the cell under a point, or nothing when the point is off the map.
std::optional<pages::KvCell> KvGeometry::CellAt(QPointF point) const
{
    // The test of the cell size keeps an unset geometry from dividing by zero.
    if (!cells.contains(point) || cell <= 0)
        return std::nullopt;
    const int column = static_cast<int>((point.x() - cells.left()) / cell);
    const int row = static_cast<int>((point.y() - cells.top()) / cell);
    // QRectF::contains counts the border as inside, so a point on the right edge of four columns
    // of 50 gives 200 / 50 = 4, one too many, and is turned away here.
    if (row < 0 || row >= layout.rows || column < 0 || column >= layout.columns)
        return std::nullopt;
    return pages::KvCell{row, column};
}

// Measures the strips around the map first, gives the cells what is left and centres the whole in
// the area. The layout must have at least one row and one column, as both are divided by.
KvGeometry MapGeometry(const pages::KvLayout& layout, const QRectF& area)
{
    KvGeometry g;
    g.layout = layout;
    // Labels grow with the cells up to a comfortable size; the strips for
    // them are measured with that size, then the cells take what is left.
    g.labelFont = std::clamp(std::min(area.width() / layout.columns, area.height() / layout.rows) * 0.3, 11.0, 15.0);
    const QFontMetricsF fm(NamedFont(FontFamily::Tahoma, g.labelFont));
    const QFontMetricsF nm(NamedFont(FontFamily::Tahoma, g.labelFont, true));
    // One lane per variable, a line of text high, since the name stands in the middle of its bar.
    g.barGap = fm.height() + 3;
    const double top = fm.height() + nm.height() + 10;
    // Room for the row names beside the diagonal, for the row codes, and at least as much as above
    // the map, because the diagonal in PaintKvLabels reaches equally far left and up.
    const double left = std::max({nm.horizontalAdvance(Text(pages::RowVariables(layout))) + nm.height() + 8,
                                  fm.horizontalAdvance(Text(pages::RowCode(layout, 0))) + 10, top});
    const double bottom = g.barGap * layout.columnVariables + 6;
    const double right = g.barGap * layout.rowVariables + 6;
    g.cell = std::min((area.width() - left - right) / layout.columns, (area.height() - top - bottom) / layout.rows);
    // Rounded down, so that the cells never outgrow the space by rounding. The lower limit of 8
    // wins over the area: in a very small one the map sticks out on both sides instead of
    // vanishing.
    g.cell = std::floor(std::clamp(g.cell, 8.0, 96.0));
    const double width = left + g.cell * layout.columns + right;
    const double height = top + g.cell * layout.rows + bottom;
    const QPointF origin(area.left() + std::floor((area.width() - width) / 2),
                         area.top() + std::floor((area.height() - height) / 2));
    g.cells = QRectF(origin.x() + left, origin.y() + top, g.cell * layout.columns, g.cell * layout.rows);
    return g;
}

// The order of the layers matters: the cells fill their ground and must come first, loops and
// hazards lie over them, and the row numbers follow on their own patches. The painter's state is
// restored for the caller.
void PaintKvMap(QPainter& painter, const KvModel& model, const KvGeometry& geometry, const KvPaintOptions& options)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int highlighted = model.HighlightedTerm();
    KvCellTint tint;
    // Holds a reference into the model's terms, which is enough because the tint is used only
    // during this call. It stays empty without a highlight, and PaintKvCells then skips it. The
    // index must be that of an existing term.
    if (highlighted >= 0)
        tint = [&term = model.Terms()[static_cast<std::size_t>(highlighted)]](QPainter& p, const QRectF& cell, int v) {
            if (!term.cube.Contains(v))
                return;
            QColor fill = term.colour;
            fill.setAlpha(90);
            p.fillRect(cell, fill);
        };
    PaintKvCells(painter, geometry, model.Function(), model.ShownForm(), true, tint);
    PaintKvLabels(painter, geometry);
    PaintOutlines(painter, model, geometry);
    PaintHazards(painter, model, geometry);
    PaintKvRowValues(painter, geometry);
    // The keyboard frame is drawn last and slightly inside the cell, so that neither the loops nor
    // the grid lines hide it.
    if (options.focused && options.current.isValid()) {
        const QRectF cell = geometry.CellRect(options.current.row(), options.current.column());
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(cell.adjusted(1.5, 1.5, -1.5, -1.5));
    }
    painter.restore();
}

namespace {

constexpr double kMapSide = 600;
constexpr double kLegendWidth = 300;
constexpr double kMargin = 16;
constexpr double kLegendLine = 22;

// The space the wrapped expression needs; the height of 10000 only stands for "no limit". Font,
// width and wrapping must match the last drawText of PaintKvPicture, or the text would not fit the
// height reserved for it.
QRectF ExpressionRect(const KvPictureText& text, double width)
{
    const QFontMetricsF fm(NamedFont(FontFamily::Tahoma, 14));
    return fm.boundingRect(QRectF(0, 0, width, 10000), Qt::TextWrapAnywhere, text.expression);
}

}  // namespace

// The width is fixed at 3 * 16 + 600 + 300 = 948; the height grows with legend and expression. Up
// to 26 terms the legend (27 * 22 = 594) stays within the map's 600, from 27 terms on (616) it
// sets the height.
QSizeF KvPictureSize(const KvModel& model, const KvPictureText& text)
{
    const double width = kMargin * 3 + kMapSide + kLegendWidth;
    const double legend = kLegendLine * (static_cast<double>(model.Terms().size()) + 1);
    const double body = std::max(kMapSide, legend);
    // The same 28 is added to the margin in PaintKvPicture to find the map's top; the two must
    // change together.
    const double caption = 28;
    return {width, kMargin + caption + body + kMargin + ExpressionRect(text, width - 2 * kMargin).height() + kMargin};
}

// Paints from the painter's origin over exactly the size KvPictureSize returns, so the target must
// be at least that large in the painter's units.
void PaintKvPicture(QPainter& painter, const KvModel& model, const KvPictureText& text)
{
    const QSizeF size = KvPictureSize(model, text);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);

    painter.setPen(Colour::kKvText);
    painter.setFont(NamedFont(FontFamily::Tahoma, 16, true));
    painter.drawText(QRectF(kMargin, kMargin, size.width() - 2 * kMargin, 24), Qt::AlignLeft | Qt::AlignVCenter,
                     text.caption);

    const double top = kMargin + 28;
    const QRectF mapArea(kMargin, top, kMapSide, kMapSide);
    PaintKvMap(painter, model, MapGeometry(model.Layout(), mapArea));

    // The legend: one line per term, its colour and its text.
    const double legendLeft = kMargin * 2 + kMapSide;
    painter.setFont(NamedFont(FontFamily::Tahoma, 14));
    for (std::size_t i = 0; i < model.Terms().size(); ++i) {
        const KvTerm& term = model.Terms()[i];
        // The lines follow the order of the terms and start level with the map area: the fourth
        // begins at 44 + 3 * 22 = 110.
        const double y = top + kLegendLine * static_cast<double>(i);
        painter.setPen(QPen(term.colour, 2.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(legendLeft, y + 4, 26, kLegendLine - 8), 5, 5);
        painter.setPen(Colour::kKvText);
        painter.drawText(QRectF(legendLeft + 34, y, kLegendWidth - 34, kLegendLine), Qt::AlignLeft | Qt::AlignVCenter,
                         term.text);
    }

    // Repeats the sum of KvPictureSize, one spare line included. With 6 terms the expression
    // starts at 44 + 600 + 16 = 660 and has its measured height plus the bottom margin left.
    const double legendBottom = top + kLegendLine * (static_cast<double>(model.Terms().size()) + 1);
    const double below = std::max(top + kMapSide, legendBottom) + kMargin;
    // Relies on the font set before the legend, the one ExpressionRect measures with; a font
    // change in between would break the wrapping.
    painter.drawText(QRectF(kMargin, below, size.width() - 2 * kMargin, size.height() - below),
                     Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignTop, text.expression);
    painter.restore();
}

}  // namespace termwerk::ui
