#pragma once
// The fixed row and column of a string grid, drawn like headers, with each
// text left-aligned two pixels in and clipped to its cell as the grid's
// cells are, so that labels such as "  0" keep their leading blanks.

#include <QHeaderView>

class QPainter;

namespace termwerk::ui {

class GridHeader : public QHeaderView {
    Q_OBJECT
public:
    GridHeader(Qt::Orientation orientation, QWidget* parent);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

// One fixed cell: the style's header bevel, then the text. Used for the
// headers' sections and for the corner cell.
void PaintFixedCell(QPainter& painter, const QWidget& widget, const QRect& rect, const QString& text);

}  // namespace termwerk::ui
