/*
 * Draws outputs as KV maps, small in a grid and one large, with one paint function for both
 * widgets. The grid isn't stored: Columns derives it from the widget's size and the number of
 * maps, and MapRect builds on it, so painting, clicks and arrow keys agree on where a map lies.
 * The large map keeps its own OutputMap and changes only through SetMap.
 */
#include "ui/multi/output_maps.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "pages/kv_layout.hpp"
#include "ui/kv/kv_picture.hpp"
#include "ui/kv/term_colours.hpp"

namespace termwerk::ui {

namespace {

constexpr int kCaptionHeight = 18;
constexpr int kGap = 6;

}  // namespace

namespace {

// A small map has no room for the axes: its cells take the whole area.
KvGeometry BareGeometry(const pages::KvLayout& layout, const QRectF& area)
{
    KvGeometry geometry;
    geometry.layout = layout;
    // Cells are square and whole pixels wide, at least 2: 4 columns and 2 rows in 100 x 60 give
    // min(25, 30) = 25. The rest becomes an even margin around the centred map.
    geometry.cell = std::max(2.0, std::floor(std::min(area.width() / layout.columns, area.height() / layout.rows)));
    const QSizeF size(geometry.cell * layout.columns, geometry.cell * layout.rows);
    geometry.cells = QRectF(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
    return geometry;
}

}  // namespace

void PaintOutputMap(QPainter& painter, const QRectF& area, const OutputMap& map, bool axes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const pages::KvLayout layout = pages::MakeKvLayout(map.function.n);
    const KvGeometry geometry = axes ? MapGeometry(layout, area) : BareGeometry(layout, area);
    PaintKvCells(painter, geometry, map.function, map.form);
    if (axes)
        PaintKvLabels(painter, geometry);
    const double width = KvLoopWidth(geometry);
    // A term may need several loops, all drawn in its colour. `colours` must be as long as
    // `terms`, or at() throws.
    for (std::size_t i = 0; i < map.terms.size(); ++i) {
        painter.setPen(QPen(TermColour(map.colours.at(i)), width));
        painter.setBrush(Qt::NoBrush);
        for (const pages::KvLoop& loop : pages::CubeLoops(geometry.layout, map.terms[i]))
            PaintKvLoop(painter, geometry, loop, KvLoopInset(geometry, i));
    }
    // Row values come last, so the loops don't cover them.
    if (axes)
        PaintKvRowValues(painter, geometry);
    painter.restore();
}

OutputMaps::OutputMaps(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("KV-Diagramme der Ausgänge"));
    setMinimumSize(160, 120);
}

void OutputMaps::SetMaps(std::vector<OutputMap> maps)
{
    maps_ = std::move(maps);
    const int before = current_;
    // The choice survives new maps where it can: index 5 becomes 2 when three maps remain. With no
    // maps it is 0, which then points at nothing.
    current_ = std::clamp(current_, 0, std::max(0, static_cast<int>(maps_.size()) - 1));
    Describe();
    update();
    // Only a moved index is signalled; new maps under the same index send nothing, so a caller
    // must refresh what depends on the content itself.
    if (before != current_)
        emit CurrentChanged(current_);
}

void OutputMaps::SetCurrent(int output)
{
    // Returning on the current index also ends the echo when a receiver of CurrentChanged calls
    // back here.
    if (output < 0 || output >= static_cast<int>(maps_.size()) || output == current_)
        return;
    current_ = output;
    Describe();
    update();
    emit CurrentChanged(current_);
}

void OutputMaps::Describe()
{
    if (maps_.empty())
        return setAccessibleDescription({});
    setAccessibleDescription(QStringLiteral("Gewählt: Ausgang %1. Pfeiltasten wählen einen anderen Ausgang, "
                                            "sein KV-Diagramm steht groß daneben.")
                                 .arg(maps_[static_cast<std::size_t>(current_)].name));
}

int OutputMaps::Columns() const
{
    const int count = static_cast<int>(maps_.size());
    // As square as the widget allows: the columns that make the maps largest.
    int best = 1;
    double bestSide = 0;
    for (int columns = 1; columns <= std::max(1, count); ++columns) {
        const int rows = (count + columns - 1) / columns;
        // The side left for a map under its caption. Seven maps in 300 x 240: 3 columns give
        // min(100, 80 - 18) = 62, 4 give min(75, 120 - 18) = 75, 5 give 60, so 4 wins.
        const double side = std::min(double(width()) / columns, double(height()) / std::max(1, rows) - kCaptionHeight);
        // On a tie the fewer columns stay. When no caption fits, no side is above 0 and the result
        // is 1.
        if (side > bestSide) {
            bestSide = side;
            best = columns;
        }
    }
    return best;
}

QRect OutputMaps::MapRect(int output) const
{
    const int count = static_cast<int>(maps_.size());
    const int columns = Columns();
    const int rows = std::max(1, (count + columns - 1) / columns);
    // Integer division may leave a few pixels at the right and bottom edges that belong to no map.
    const int w = width() / columns;
    const int h = height() / rows;
    // Outputs fill the grid row by row: with 4 columns, output 5 lies in column 1 of row 1.
    return {(output % columns) * w, (output / columns) * h, w, h};
}

void OutputMaps::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int k = 0; k < static_cast<int>(maps_.size()); ++k) {
        const QRect place = MapRect(k).adjusted(kGap / 2, kGap / 2, -kGap / 2, -kGap / 2);
        QFont caption = font();
        caption.setBold(k == current_);
        painter.setFont(caption);
        painter.setPen(Qt::black);
        painter.drawText(QRect(place.left(), place.top(), place.width(), kCaptionHeight), Qt::AlignCenter,
                         maps_[static_cast<std::size_t>(k)].name);
        PaintOutputMap(painter, QRectF(place.adjusted(4, kCaptionHeight, -4, -4)), maps_[static_cast<std::size_t>(k)],
                       false);
        // The frame is dashed while the widget has the keyboard focus, solid otherwise.
        if (k == current_) {
            painter.setPen(QPen(palette().color(QPalette::Highlight), 2, hasFocus() ? Qt::DashLine : Qt::SolidLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(place);
        }
    }
}

void OutputMaps::mousePressEvent(QMouseEvent* event)
{
    for (int k = 0; k < static_cast<int>(maps_.size()); ++k)
        if (MapRect(k).contains(event->position().toPoint())) {
            setFocus(Qt::MouseFocusReason);
            SetCurrent(k);
            return;
        }
}

void OutputMaps::keyPressEvent(QKeyEvent* event)
{
    const int count = static_cast<int>(maps_.size());
    const int columns = Columns();
    int next = current_;
    switch (event->key()) {
    case Qt::Key_Left: next = current_ - 1; break;
    case Qt::Key_Right: next = current_ + 1; break;
    // Up and Down move by one grid row, so they need the same column count as the painting. Left
    // and Right run on across row ends: with 4 columns, Right goes from 3 to 4.
    case Qt::Key_Up: next = current_ - columns; break;
    case Qt::Key_Down: next = current_ + columns; break;
    case Qt::Key_Home: next = 0; break;
    case Qt::Key_End: next = count - 1; break;
    default: return QWidget::keyPressEvent(event);
    }
    // A step outside the maps leaves the choice alone; this also covers End without maps, where
    // next is -1.
    if (next >= 0 && next < count)
        SetCurrent(next);
    // Accepted even when nothing moved, so an arrow key at the edge doesn't go on to the parent
    // widget.
    event->accept();
}

LargeOutputMap::LargeOutputMap(QWidget* parent) : QWidget(parent) { setMinimumSize(160, 160); }

void LargeOutputMap::SetMap(OutputMap map)
{
    map_ = std::move(map);
    setAccessibleName(QStringLiteral("KV-Diagramm des Ausgangs %1").arg(map_.name));
    update();
}

void LargeOutputMap::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // An empty name stands for no map, as before the first SetMap; only the white ground is
    // painted then.
    if (map_.name.isEmpty())
        return;
    PaintOutputMap(painter, QRectF(rect().adjusted(4, 4, -4, -4)), map_, true);
}

}  // namespace termwerk::ui
