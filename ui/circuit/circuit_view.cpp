#include "circuit_view.hpp"

#include <QPainter>

namespace termwerk::ui {

CircuitView::CircuitView(QWidget* parent) : QWidget(parent)
{
    // A stop of the focus chain, so that the scroll area's arrow keys
    // reach a large picture.
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Schaltbild"));
}

void CircuitView::SetPicture(circuit::Layout layout, const CircuitPictureStyle& style)
{
    layout_ = std::move(layout);
    style_ = style;
    setFixedSize(CircuitPictureSize(layout_, style_).toSize());
    update();
}

void CircuitView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    PaintCircuit(painter, layout_, style_);
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace termwerk::ui
