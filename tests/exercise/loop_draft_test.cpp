#include <gtest/gtest.h>

#include <algorithm>

#include "exact/expression.hpp"
#include "exercise/loop_draft.hpp"

namespace termwerk::exercise {

namespace {

exact::RowSet Cells(int n, const char* product)
{
    return exact::ReadCover(product, n, exact::Form::Dnf)->terms[0].Rows(n);
}

// The cells between two cells, both included, without wrapping.
exact::RowSet RectangleCells(const pages::KvLayout& layout, pages::KvCell from, pages::KvCell to)
{
    exact::RowSet cells;
    for (int r = std::min(from.row, to.row); r <= std::max(from.row, to.row); ++r)
        for (int c = std::min(from.column, to.column); c <= std::max(from.column, to.column); ++c)
            cells.Set(pages::CellRowValue(layout, r, c));
    return cells;
}

struct Move {
    int dRow, dColumn;
};

}  // namespace

// The keyboard's draft: from an anchor, arrow steps move the far corner,
// round the map's edges; the cells are those of the expected block.
TEST(LoopDraft, KeyboardDraftsWrapRoundTheEdges)
{
    struct Row {
        int n;
        pages::KvCell anchor;
        std::vector<Move> moves;
        const char* block;  // the cube the cells form
        pages::KvCell corner;
    } const rows[] = {
        // Three variables: left from the first column reaches the last.
        {3, {0, 0}, {{0, -1}}, "b*c", {0, 3}},
        // Four variables: the four corners.
        {4, {0, 0}, {{0, -1}, {-1, 0}}, "b*d", {3, 3}},
        // Down past the bottom edge.
        {4, {3, 1}, {{1, 0}}, "a*B*d", {0, 1}},
        // Five variables: b*c, the first and last column, all rows.
        {5, {0, 0}, {{0, -1}, {1, 0}, {1, 0}, {1, 0}}, "b*c", {3, 7}},
        // Six variables: E = 0 is the top two rows and the bottom two.
        {6, {6, 2}, {{1, 0}, {1, 0}, {1, 0}}, "a*B*C*e", {1, 2}},
        // A step back shrinks the draft again.
        {4, {1, 1}, {{0, 1}, {0, 1}, {0, -1}}, "B*c*D", {1, 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.block);
        const pages::KvLayout layout = pages::MakeKvLayout(row.n);
        LoopDraft draft{row.anchor};
        for (const Move& move : row.moves)
            draft = MoveDraftCorner(layout, draft, move.dRow, move.dColumn);
        EXPECT_EQ(DraftCells(layout, draft), Cells(row.n, row.block));
        EXPECT_EQ(DraftCorner(layout, draft), row.corner);
        ASSERT_TRUE(exact::BlockCube(row.n, DraftCells(layout, draft)).has_value());
        EXPECT_EQ(exact::BlockCube(row.n, DraftCells(layout, draft))->Rows(row.n), Cells(row.n, row.block));
    }
}

// A draft never takes a cell twice: past the full width or height the step
// is refused.
TEST(LoopDraft, FullWidthIsTheLimit)
{
    const pages::KvLayout layout = pages::MakeKvLayout(2);  // two rows, two columns
    LoopDraft draft{{0, 0}};
    draft = MoveDraftCorner(layout, draft, 1, 1);
    draft = MoveDraftCorner(layout, draft, 1, 0);
    draft = MoveDraftCorner(layout, draft, 0, 1);
    EXPECT_EQ(draft.rowSpan, 1);
    EXPECT_EQ(draft.columnSpan, 1);
    EXPECT_EQ(DraftCells(layout, draft), exact::RowSet::All(2));
}

// The mouse draws plain rectangles; a block in parts is their union.
TEST(LoopDraft, MouseRectanglesMakeBlocksInParts)
{
    struct Row {
        int n;
        std::vector<std::pair<pages::KvCell, pages::KvCell>> parts;
        const char* block;  // nullptr: no block
    } const rows[] = {
        {4, {{{0, 0}, {1, 1}}}, "a*c"},
        {4, {{{0, 0}, {0, 0}}, {{0, 3}, {0, 3}}, {{3, 0}, {3, 0}}, {{3, 3}, {3, 3}}}, "b*d"},
        {5, {{{0, 0}, {3, 0}}, {{3, 7}, {0, 7}}}, "b*c"},
        // Six variables: C = 0, E = 0 in three column stripes and two row stripes.
        {6,
         {{{0, 0}, {1, 0}}, {{0, 3}, {1, 4}}, {{0, 7}, {1, 7}}, {{6, 0}, {7, 0}}, {{6, 3}, {7, 4}}, {{6, 7}, {7, 7}}},
         "c*e"},
        {4, {{{0, 0}, {0, 2}}}, nullptr},
        {4, {{{0, 0}, {0, 0}}, {{1, 1}, {1, 1}}}, nullptr},
    };
    for (const Row& row : rows) {
        const pages::KvLayout layout = pages::MakeKvLayout(row.n);
        exact::RowSet cells;
        for (const auto& [from, to] : row.parts)
            cells |= RectangleCells(layout, from, to);
        const auto cube = exact::BlockCube(row.n, cells);
        if (!row.block) {
            EXPECT_FALSE(cube.has_value());
            continue;
        }
        SCOPED_TRACE(row.block);
        EXPECT_EQ(cells, Cells(row.n, row.block));
        ASSERT_TRUE(cube.has_value());
        EXPECT_EQ(cube->Rows(row.n), cells);
    }
}

TEST(LoopDraft, StepCellWraps)
{
    const pages::KvLayout layout = pages::MakeKvLayout(4);
    EXPECT_EQ(StepCell(layout, {0, 0}, -1, 0), (pages::KvCell{3, 0}));
    EXPECT_EQ(StepCell(layout, {2, 3}, 0, 1), (pages::KvCell{2, 0}));
    EXPECT_EQ(StepCell(layout, {2, 1}, 1, 1), (pages::KvCell{3, 2}));
}

}  // namespace termwerk::exercise
