/*
 * Paints a circuit layout, given in grid units, with a QPainter and measures the picture it needs.
 * PaintCircuit sets pens and brushes and hands each element to Painter, which turns grid positions
 * into pixels and draws the shapes. Origin and CircuitFont are used for both measuring and
 * painting, so the two agree. The order of painting matters: filled boxes go over the wires, then
 * dots and labels on top.
 */
#include "circuit_picture.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace termwerk::ui {

namespace {

namespace circuit = termwerk::circuit;

// The negation circle's radius and a branch dot's, in units; the circle
// fits inside the box's extent, as the layout measures it.
constexpr double kCircle = 0.35;
constexpr double kDot = 0.22;
// Left and below the grid, in units.
constexpr double kMargin = 1;

// Decides both whether a circle is drawn and whether the body is made narrower to leave room for
// it.
bool Negating(circuit::GateKind kind)
{
    return kind == circuit::GateKind::Not || kind == circuit::GateKind::Nand || kind == circuit::GateKind::Nor;
}

QString DinSymbol(circuit::GateKind kind)
{
    switch (kind) {
    case circuit::GateKind::And:
    case circuit::GateKind::Nand: return QStringLiteral("&");
    case circuit::GateKind::Or:
    // The escape takes exactly four hex digits, so the last 1 is a character of its own and the
    // text reads "≥1".
    case circuit::GateKind::Nor: return QStringLiteral("\u22651");
    case circuit::GateKind::Not: return QStringLiteral("1");
    }
    return {};
}

// Where the grid's origin lies in the picture: room above for the inputs'
// names.
QPointF Origin(const CircuitPictureStyle& style)
{
    return {kMargin * style.unit, QFontMetricsF(CircuitFont(style)).height() + 2};
}

// Draws single elements with the pen and brush the caller has set, so PaintCircuit decides line
// widths and fill.
class Painter {
public:
    Painter(QPainter& painter, const CircuitPictureStyle& style)
        : p_(painter), style_(style), origin_(Origin(style)), font_(CircuitFont(style))
    {
    }

    // Grid to pixels, with y growing downwards: at unit 10 and origin (10, 16), grid point (3, 2)
    // lies at (40, 36).
    QPointF At(double x, double y) const { return origin_ + QPointF(x * style_.unit, y * style_.unit); }
    QPointF At(circuit::Point point) const { return At(point.x, point.y); }

    void Box(const circuit::GateBox& box)
    {
        const double u = style_.unit;
        // A negating gate gives up the circle's diameter on its right. For a NAND 4 units wide the
        // body is 3.3 wide, the circle's centre lies at 3.65 and its edge at 4, just where the box
        // ends.
        const double body_right = box.x + box.width - (Negating(box.kind) ? 2 * kCircle : 0.0);
        const QRectF body(At(box.x, box.y), At(body_right, box.y + box.height));
        if (Negating(box.kind)) {
            const QPointF centre = At(body_right + kCircle, box.out.y);
            p_.drawEllipse(centre, kCircle * u, kCircle * u);
        }
        if (style_.us_symbols)
            UsShape(box, body);
        else
            DinShape(box, body);
    }

    void Wire(const circuit::Wire& wire) { p_.drawLine(At(wire.from), At(wire.to)); }

    void Dot(circuit::Point dot)
    {
        // The dot needs a black fill; the former brush is put back so that later shapes keep the
        // caller's.
        const QBrush brush = p_.brush();
        p_.setBrush(Qt::black);
        p_.drawEllipse(At(dot), kDot * style_.unit, kDot * style_.unit);
        p_.setBrush(brush);
    }

    void Text(const circuit::Label& label)
    {
        const QFontMetricsF metrics(font_);
        const QString text = QString::fromStdString(label.text);
        const double width = metrics.horizontalAdvance(text);
        const QPointF at = At(label.at);
        // Text is placed by its baseline, so it is moved down to look centred: with ascent 10 and
        // descent 4 the baseline lies 3 pixels below the point, and the text reaches 7 pixels to
        // either side.
        const double centre_baseline = at.y() + (metrics.ascent() - metrics.descent()) / 2;
        switch (label.kind) {
        case circuit::Label::Kind::Input:
        case circuit::Label::Kind::NegatedInput: {
            // Its foot just above where the line starts, one unit lower.
            const double baseline = at.y() + style_.unit - metrics.descent() - 1;
            p_.drawText(QPointF(at.x() - width / 2, baseline), text);
            if (label.kind == circuit::Label::Kind::NegatedInput) {
                // The negation is drawn as a line over the name, as wide as the name itself.
                const double bar = baseline - metrics.ascent() + 1;
                p_.drawLine(QPointF(at.x() - width / 2, bar), QPointF(at.x() + width / 2, bar));
            }
            break;
        }
        case circuit::Label::Kind::Output: p_.drawText(QPointF(at.x() + style_.unit / 3, centre_baseline), text); break;
        case circuit::Label::Kind::Constant:
            p_.drawText(QPointF(at.x() - width - style_.unit / 3, centre_baseline), text);
            break;
        }
    }

private:
    void DinShape(const circuit::GateBox& box, const QRectF& body)
    {
        p_.drawRect(body);
        p_.drawText(body.adjusted(0, style_.unit * 0.15, 0, 0), Qt::AlignHCenter | Qt::AlignTop, DinSymbol(box.kind));
    }

    void UsShape(const circuit::GateBox& box, const QRectF& body)
    {
        QPainterPath path;
        switch (box.kind) {
        case circuit::GateKind::Not:
            path.moveTo(body.topLeft());
            path.lineTo(body.right(), body.center().y());
            path.lineTo(body.bottomLeft());
            path.closeSubpath();
            break;
        case circuit::GateKind::And:
        case circuit::GateKind::Nand: {
            // A straight back and a half circle (or half ellipse) in front.
            const double radius = std::min(body.height() / 2, body.width() / 2);
            path.moveTo(body.topLeft());
            path.lineTo(body.right() - radius, body.top());
            // Starts at the top (90 degrees) and goes clockwise to the bottom. A body 6 by 4 gets
            // radius 2 and a true half circle; one 3 by 6 gets radius 1.5 and a half ellipse as
            // high as the body.
            path.arcTo(QRectF(body.right() - 2 * radius, body.top(), 2 * radius, body.height()), 90, -180);
            path.lineTo(body.bottomLeft());
            path.closeSubpath();
            break;
        }
        case circuit::GateKind::Or:
        case circuit::GateKind::Nor: {
            // A shallow curved back; the pins' wires are drawn on to it.
            const double depth = std::min(body.width() / 5, style_.unit * 0.8);
            const QPointF tip(body.right(), body.center().y());
            path.moveTo(body.topLeft());
            path.quadTo(QPointF(body.left() + body.width() * 0.6, body.top()), tip);
            path.quadTo(QPointF(body.left() + body.width() * 0.6, body.bottom()), body.bottomLeft());
            // The control point lies at half height, so the height along this curve changes evenly
            // with its parameter; the pin calculation below relies on that.
            path.quadTo(QPointF(body.left() + 2 * depth, body.center().y()), body.topLeft());
            for (const circuit::Point& pin : box.pins) {
                const QPointF from = At(pin);
                // The back's curve at the pin's height, from its quadratic.
                const double t = (from.y() - body.top()) / body.height();
                // In the middle, t = 0.5 gives exactly depth; at t = 0.25 it is 0.75 of depth, and
                // at the corners 0. The curve is symmetric, so it does not matter from which end t
                // is counted.
                const double x = body.left() + 2 * depth * 2 * t * (1 - t);
                p_.drawLine(from, QPointF(x, from.y()));
            }
            break;
        }
        }
        p_.drawPath(path);
    }

    QPainter& p_;
    CircuitPictureStyle style_;
    QPointF origin_;
    QFont font_;
};

}  // namespace

QFont CircuitFont(const CircuitPictureStyle& style)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // At least 8 pixels, to stay readable: unit 20 gives 21, while unit 5 would give 5 and is
    // raised to 8.
    font.setPixelSize(std::max(8, static_cast<int>(style.unit * 1.05)));
    return font;
}

QSizeF CircuitPictureSize(const circuit::Layout& layout, const CircuitPictureStyle& style)
{
    const QFontMetricsF metrics(CircuitFont(style));
    const QPointF origin = Origin(style);
    double right = origin.x() + layout.width * style.unit;
    // Output names stand to the right of their point and may reach beyond the layout's width. The
    // third of a unit must match the offset in Painter's Text, or long names would be cut off.
    for (const circuit::Label& label : layout.labels)
        if (label.kind == circuit::Label::Kind::Output)
            right = std::max(right, origin.x() + label.at.x * style.unit + style.unit / 3 +
                                        metrics.horizontalAdvance(QString::fromStdString(label.text)));
    return {std::ceil(right + kMargin * style.unit), std::ceil(origin.y() + (layout.height + kMargin) * style.unit)};
}

void PaintCircuit(QPainter& painter, const circuit::Layout& layout, const CircuitPictureStyle& style)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), CircuitPictureSize(layout, style)), Qt::white);
    painter.setFont(CircuitFont(style));
    // Line widths grow with the unit but have a lower limit: unit 20 gives 2 pixels for wires,
    // unit 5 gives 1 instead of 0.5.
    painter.setPen(QPen(Qt::black, std::max(1.0, style.unit / 10)));
    painter.setBrush(Qt::NoBrush);
    Painter paint(painter, style);
    for (const circuit::Wire& wire : layout.wires)
        paint.Wire(wire);
    painter.setPen(QPen(Qt::black, std::max(1.5, style.unit / 6)));
    // The white fill hides any wire that runs beneath a box, which is why the boxes come after the
    // wires.
    painter.setBrush(Qt::white);
    for (const circuit::GateBox& box : layout.boxes)
        paint.Box(box);
    // A thin pen for the rest, so that dots keep their size and the negation bars stay fine.
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    for (const circuit::Point& dot : layout.dots)
        paint.Dot(dot);
    for (const circuit::Label& label : layout.labels)
        paint.Text(label);
    painter.restore();
}

}  // namespace termwerk::ui
