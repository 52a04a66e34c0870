#pragma once
// Where a netlist's parts stand in a drawing, as a pure function of the
// netlist: a page paints it as it is (boxes, wires, dots, labels), the
// circuitikz writer writes it.
//
// Coordinates are whole grid units, x to the right, y downwards; a page
// scales a unit to a few pixels. From left to right:
//   - the inputs as vertical lines, each with its complement beside it
//     where a literal needs it: from a NOT gate in a band at the top, or,
//     with negated inputs, a line of its own;
//   - column 1: the term gates, stacked, each input a horizontal wire from
//     its line; a literal that goes straight on to column 2 passes through
//     a gap of its own in the stack;
//   - a channel of vertical tracks, one per net that column 2 needs;
//   - column 2: the output gates, and gaps through which an output that is
//     a literal, a term gate or a constant passes;
//   - the output lines with their names.
// So no wire passes through a box: every horizontal wire in the columns'
// range runs in a row no box of that column occupies, and vertical wires
// run only left of column 1 and in the channel. A row of column 2 that a
// net of the channel starts in is skipped, so that no two nets share a
// stretch of a row. A dot marks where a net branches.

#include <string>
#include <vector>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
    auto operator<=>(const Point&) const = default;
};

// A horizontal or vertical piece of a net's wire.
struct Wire {
    Point from;  // from.x <= to.x and from.y <= to.y
    Point to;
    Signal net;  // what drives it

    bool operator==(const Wire&) const = default;
};

struct GateBox {
    int gate = 0;  // into Netlist::gates
    GateKind kind = GateKind::And;
    int x = 0, y = 0, width = 0, height = 0;  // the symbol's whole extent, the negation circle included
    std::vector<Point> pins;                  // on the left edge, one per gate input in order
    Point out;                                // on the right edge

    bool operator==(const GateBox&) const = default;
};

struct Label {
    enum class Kind {
        Input,         // above the input's line, centred on `at`
        NegatedInput,  // the same, the name drawn with a bar
        Output,        // right of the output line's end `at`
        Constant,      // "0" or "1" left of the wire that starts at `at`
    };
    Kind kind = Kind::Input;
    std::string text;
    Point at;

    bool operator==(const Label&) const = default;
};

struct Layout {
    int width = 0;  // every point lies in 0 .. width, 0 .. height
    int height = 0;
    std::vector<GateBox> boxes;
    std::vector<Wire> wires;
    std::vector<Point> dots;
    std::vector<Label> labels;

    bool operator==(const Layout&) const = default;
};

Layout LayoutOf(const Netlist& netlist);

}  // namespace termwerk::circuit
