#pragma once
// Where each row of the truth table sits in a KV diagram (Karnaugh map) of
// n = 1 .. 8 variables, and which rectangles of cells a cube covers there.
//
// The map has 2^ceil(n/2) columns and 2^floor(n/2) rows, so it is never taller
// than wide. The columns carry the first ceil(n/2) variables (A, B, ..), the
// rows the others; both axes run in reflected Gray code, so cells that touch,
// also across an edge, differ in exactly one variable. With the table's row
// value v (A its most significant bit) and g(i) = i ^ (i >> 1), the cell in
// map row r and column c holds v = g(c) << rowVariables | g(r).

#include <string>
#include <utility>
#include <vector>

#include "exact/cube.hpp"

namespace termwerk::pages {

struct KvLayout {
    int n = 1;
    int rowVariables = 0;     // floor(n/2): the last ones, down the side
    int columnVariables = 1;  // ceil(n/2): the first ones, along the top
    int rows = 1;
    int columns = 2;
};

KvLayout MakeKvLayout(int n);

constexpr int GrayCode(int i) { return i ^ (i >> 1); }

// Maximal runs of positions 0 .. count - 1 along an axis whose Gray code g
// satisfies (g & care) == value, as (start, length): the blocks of a term,
// and the bars beside the map where one variable is 1.
std::vector<std::pair<int, int>> GrayRuns(int count, int care, int value);

// The table's row value of a cell and back.
int CellRowValue(const KvLayout& layout, int row, int column);
struct KvCell {
    int row = 0;
    int column = 0;
    bool operator==(const KvCell&) const = default;
};
KvCell CellOfRowValue(const KvLayout& layout, int rowValue);

// The variables of an axis as letters ("AB"), and the 0/1 code of one of its
// positions in that order ("01": A = 0, B = 1). Empty for an axis without
// variables (the rows of a one-variable map).
std::string ColumnVariables(const KvLayout& layout);
std::string RowVariables(const KvLayout& layout);
std::string ColumnCode(const KvLayout& layout, int column);
std::string RowCode(const KvLayout& layout, int row);

// A rectangle of whole cells: rows row .. row + rows - 1, columns likewise.
struct KvBlock {
    int row = 0;
    int column = 0;
    int rows = 1;
    int columns = 1;
    bool operator==(const KvBlock&) const = default;
};

// The cells of a cube as few rectangles as the map allows: a cube's columns
// (and rows) form runs along the Gray axis, and every column run times every
// row run is one block. A run that wraps around an edge gives one block at
// each edge, as drawn by hand. Blocks do not overlap; they are ordered by
// row, then column.
std::vector<KvBlock> CubeBlocks(const KvLayout& layout, const exact::Cube& cube);

// One loop of a term's outline: a block, and the sides on which it is open
// because the term goes on across the map's edge there. Drawn by hand, the
// two parts of a term that wraps round an edge are loops that run out of
// the map on that edge; two closed boxes would read as two terms.
struct KvLoop {
    KvBlock block;
    bool openTop = false;
    bool openBottom = false;
    bool openLeft = false;
    bool openRight = false;
    bool operator==(const KvLoop&) const = default;
};

// The loops of a cube, one per block of CubeBlocks in the same order.
std::vector<KvLoop> CubeLoops(const KvLayout& layout, const exact::Cube& cube);

// A bar beside the map: along one axis, over the positions where its
// variable is 1. Column variables have theirs below the map, row variables
// to its right; `lane` counts outwards from the map's edge (0 nearest), one
// lane per variable in the order of its letters, so a reader finds A's bars
// next to the cells and the last column variable's farthest out.
struct KvBar {
    int variable = 0;     // 0 for A, 1 for B, ...
    bool columns = true;  // along the columns (below the map) or the rows (right of it)
    int lane = 0;
    int start = 0;   // first column (or row) under the bar
    int length = 1;  // columns (or rows) it spans
    bool operator==(const KvBar&) const = default;
};

// Every bar of the layout: the column variables' first, each variable's
// runs left to right (top to bottom).
std::vector<KvBar> VariableBars(const KvLayout& layout);

}  // namespace termwerk::pages
