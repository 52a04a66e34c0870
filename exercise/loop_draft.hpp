#pragma once
// Drawing loops on a KV map, without Qt: the cells a loop takes, as the
// table's row values (a RowSet), and the rectangles a mouse drag or the
// keyboard spans.
//
// The map is a torus: the cells on the left edge touch those on the right
// edge, the top touches the bottom. A keyboard draft is a rectangle on that
// torus, from an anchor cell to a far corner the arrow keys move, so that a
// step past an edge carries the loop round to the other side; a mouse drag
// is such a draft too, and goes on at the other side when it leaves the
// map. A block that lies in mirrored stripes (at five and six variables) is
// drawn part by part.

#include <optional>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"
#include "pages/kv_layout.hpp"

namespace termwerk::exercise {

struct LoopDraft {
    pages::KvCell anchor;
    // Signed steps from the anchor to the far corner; |rowSpan| < rows and
    // |columnSpan| < columns, so a draft never takes a cell twice.
    int rowSpan = 0;
    int columnSpan = 0;
    bool operator==(const LoopDraft&) const = default;
};

exact::RowSet DraftCells(const pages::KvLayout& layout, const LoopDraft& draft);
// The far corner, the cell the keyboard stands on.
pages::KvCell DraftCorner(const pages::KvLayout& layout, const LoopDraft& draft);
// The far corner moved one step (dRow, dColumn each -1, 0 or 1), round the
// edges; at the full width or height a further step away is refused and
// the draft stays.
LoopDraft MoveDraftCorner(const pages::KvLayout& layout, LoopDraft draft, int dRow, int dColumn);

// The cell one step away, round the edges: how the arrow keys move when no
// loop is being drawn.
pages::KvCell StepCell(const pages::KvLayout& layout, pages::KvCell cell, int dRow, int dColumn);

}  // namespace termwerk::exercise
