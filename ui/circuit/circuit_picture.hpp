#pragma once
// The circuit's drawing (circuit/layout.hpp) painted with a QPainter: the
// same picture on the page, in a PNG, an SVG and on the clipboard. It
// places nothing itself; it only scales the layout's grid units to pixels
// and draws each box with the chosen symbols:
//   DIN EN 60617: a rectangle with "&", "≥1" or "1", a circle on the output
//                 for a negation (as German schools and universities draw);
//   US shapes:    the AND's D, the OR's curved shield, the NOT's triangle,
//                 the same circle for a negation.

#include <QFont>
#include <QSizeF>

#include "circuit/layout.hpp"

class QPainter;

namespace termwerk::ui {

struct CircuitPictureStyle {
    bool us_symbols = false;
    double unit = 14;  // pixels per grid unit
};

// The font of the names and symbols, sized to the unit.
QFont CircuitFont(const CircuitPictureStyle& style);

// The whole picture with its margins: the names above the inputs and right
// of the outputs included.
QSizeF CircuitPictureSize(const circuit::Layout& layout, const CircuitPictureStyle& style);

// Paints on a white ground from (0, 0) to CircuitPictureSize().
void PaintCircuit(QPainter& painter, const circuit::Layout& layout, const CircuitPictureStyle& style);

}  // namespace termwerk::ui
