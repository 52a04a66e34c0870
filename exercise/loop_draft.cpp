#include "exercise/loop_draft.hpp"

#include <algorithm>
#include <cstdlib>

namespace {

int Wrap(int value, int size) { return ((value % size) + size) % size; }

}  // namespace

RowSet DraftCells(const KvLayout& layout, const LoopDraft& draft)
{
    RowSet cells;
    const int rowStep = draft.rowSpan < 0 ? -1 : 1;
    const int columnStep = draft.columnSpan < 0 ? -1 : 1;
    for (int i = 0; i <= std::abs(draft.rowSpan); ++i)
        for (int j = 0; j <= std::abs(draft.columnSpan); ++j)
            cells.Set(CellRowValue(layout, Wrap(draft.anchor.row + i * rowStep, layout.rows),
                                   Wrap(draft.anchor.column + j * columnStep, layout.columns)));
    return cells;
}

KvCell DraftCorner(const KvLayout& layout, const LoopDraft& draft)
{
    return {Wrap(draft.anchor.row + draft.rowSpan, layout.rows),
            Wrap(draft.anchor.column + draft.columnSpan, layout.columns)};
}

LoopDraft MoveDraftCorner(const KvLayout& layout, LoopDraft draft, int dRow, int dColumn)
{
    const int rowSpan = draft.rowSpan + dRow;
    const int columnSpan = draft.columnSpan + dColumn;
    if (std::abs(rowSpan) < layout.rows)
        draft.rowSpan = rowSpan;
    if (std::abs(columnSpan) < layout.columns)
        draft.columnSpan = columnSpan;
    return draft;
}

KvCell StepCell(const KvLayout& layout, KvCell cell, int dRow, int dColumn)
{
    return {Wrap(cell.row + dRow, layout.rows), Wrap(cell.column + dColumn, layout.columns)};
}

std::optional<Cube> BlockCube(int n, const RowSet& cells)
{
    const int first = cells.Next();
    if (first >= (1 << n))
        return std::nullopt;
    // The variables on which every cell agrees with the first one.
    const int all = (1 << n) - 1;
    int differ = 0;
    for (int v = first; v < RowSet::kRows; v = cells.Next(v + 1))
        differ |= v ^ first;
    Cube cube;
    cube.care = static_cast<std::uint8_t>(all & ~differ);
    cube.value = static_cast<std::uint8_t>(first & cube.care);
    if (cube.Rows(n) != cells)
        return std::nullopt;
    return cube;
}
