/*
 * Draws fixed cells by one shared routine: header sections reach it through paintSection, which
 * fetches their text from the attached model, and the string grid calls it directly for its
 * corner. The user can neither click nor resize a section.
 */
#include "grid_header.hpp"

#include <QPainter>
#include <QStyleOptionHeader>

namespace termwerk::ui {

GridHeader::GridHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent)
{
    setSectionsClickable(false);
    setHighlightSections(false);
    // Qt otherwise enforces a minimum taken from style and font, which would widen narrower
    // sections.
    setMinimumSectionSize(1);
    setSectionResizeMode(QHeaderView::Fixed);
}

void GridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    const QString text =
        model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString();
    PaintFixedCell(*painter, *this, rect, text);
}

void PaintFixedCell(QPainter& painter, const QWidget& widget, const QRect& rect, const QString& text)
{
    QStyleOptionHeader option;
    option.initFrom(&widget);
    option.rect = rect;
    // The corner is a disabled button underneath; the cell is not disabled.
    option.state |= QStyle::State_Enabled | QStyle::State_Raised;
    option.palette.setCurrentColorGroup(QPalette::Active);
    option.position = QStyleOptionHeader::Middle;
    widget.style()->drawControl(QStyle::CE_HeaderSection, &option, &painter, &widget);

    painter.save();
    painter.setPen(widget.palette().color(QPalette::Active, QPalette::ButtonText));
    painter.setFont(widget.font());
    // The text loses two pixels on the left and one on the right, so a cell 20 wide leaves 17;
    // drawText clips to that.
    painter.drawText(rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
    painter.restore();
}

}  // namespace termwerk::ui
