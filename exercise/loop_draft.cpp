/*
 * Works on a map whose opposite edges join: a draft keeps signed, unwrapped spans, and coordinates
 * are wrapped only when a cell is worked out, so its direction survives crossing an edge.
 */
#include "exercise/loop_draft.hpp"

#include <algorithm>
#include <cstdlib>

namespace termwerk::exercise {

namespace {

// In C++ % keeps the dividend's sign: -1 % 4 is -1, and adding 4 and reducing again gives 3. size
// must be positive.
int Wrap(int value, int size) { return ((value % size) + size) % size; }

}  // namespace

exact::RowSet DraftCells(const pages::KvLayout& layout, const LoopDraft& draft)
{
    exact::RowSet cells;
    const int rowStep = draft.rowSpan < 0 ? -1 : 1;
    const int columnStep = draft.columnSpan < 0 ? -1 : 1;
    // Both ends count: rowSpan -2 from row 1 of 4 takes rows 1, 0 and 3.
    for (int i = 0; i <= std::abs(draft.rowSpan); ++i)
        for (int j = 0; j <= std::abs(draft.columnSpan); ++j)
            cells.Set(pages::CellRowValue(layout, Wrap(draft.anchor.row + i * rowStep, layout.rows),
                                          Wrap(draft.anchor.column + j * columnStep, layout.columns)));
    return cells;
}

pages::KvCell DraftCorner(const pages::KvLayout& layout, const LoopDraft& draft)
{
    return {Wrap(draft.anchor.row + draft.rowSpan, layout.rows),
            Wrap(draft.anchor.column + draft.columnSpan, layout.columns)};
}

LoopDraft MoveDraftCorner(const pages::KvLayout& layout, LoopDraft draft, int dRow, int dColumn)
{
    const int rowSpan = draft.rowSpan + dRow;
    const int columnSpan = draft.columnSpan + dColumn;
    // Each axis is tested alone, so a refused row step still lets the column step through.
    if (std::abs(rowSpan) < layout.rows)
        draft.rowSpan = rowSpan;
    if (std::abs(columnSpan) < layout.columns)
        draft.columnSpan = columnSpan;
    return draft;
}

pages::KvCell StepCell(const pages::KvLayout& layout, pages::KvCell cell, int dRow, int dColumn)
{
    return {Wrap(cell.row + dRow, layout.rows), Wrap(cell.column + dColumn, layout.columns)};
}

}  // namespace termwerk::exercise
