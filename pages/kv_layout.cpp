/*
 * Places truth-table rows on a Gray-coded grid and turns cubes and variables into rectangles and
 * bars on it. A row value is split at rowVariables bits: the low bits choose the map row, the high
 * bits the map column. GrayRuns finds the matching stretches along one axis, and blocks, loops and
 * bars are all assembled from its results. The functions keep no state and expect a layout made by
 * MakeKvLayout.
 */
#include "kv_layout.hpp"

namespace termwerk::pages {

namespace {

std::string Letters(int first, int count)
{
    std::string letters;
    for (int k = 0; k < count; ++k)
        letters += static_cast<char>('A' + first + k);
    return letters;
}

std::string Bits(int value, int width)
{
    std::string bits;
    // Goes from the highest bit down, so value 2 at width 3 gives "010"; width 0 gives an empty
    // text.
    for (int b = width - 1; b >= 0; --b)
        bits += ((value >> b) & 1) != 0 ? '1' : '0';
    return bits;
}

}  // namespace

std::vector<std::pair<int, int>> GrayRuns(int count, int care, int value)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        // For count 4, care 1 and value 0 the codes 0, 1, 3, 2 match at positions 0 and 3, giving
        // (0, 1) and (3, 1). Care 0 with value 0 matches everywhere and gives one full run. A
        // value bit outside `care` can never match.
        if ((GrayCode(i) & care) != value)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    return runs;
}

KvLayout MakeKvLayout(int n)
{
    KvLayout layout;
    layout.n = n;
    // An odd variable goes to the columns: n = 5 gives 2 row and 3 column variables, so 4 rows by
    // 8 columns.
    layout.rowVariables = n / 2;
    layout.columnVariables = n - n / 2;
    layout.rows = 1 << layout.rowVariables;
    layout.columns = 1 << layout.columnVariables;
    return layout;
}

int CellRowValue(const KvLayout& layout, int row, int column)
{
    // The shift binds tighter than the bitwise or. With n = 4, row 1 and column 2 give 3 << 2 | 1
    // = 13.
    return GrayCode(column) << layout.rowVariables | GrayCode(row);
}

KvCell CellOfRowValue(const KvLayout& layout, int rowValue)
{
    // The inverse of the Gray code: each bit is the parity of the bits above.
    const auto inverse = [](int g) {
        // XORs g with all its right shifts: 3 gives 3 ^ 1 = 2. Row value 13 with n = 4 thus splits
        // into 1 and 3 and returns to row 1, column 2.
        int i = 0;
        for (; g != 0; g >>= 1)
            i ^= g;
        return i;
    };
    const int rowMask = layout.rows - 1;
    return {inverse(rowValue & rowMask), inverse(rowValue >> layout.rowVariables)};
}

std::string ColumnVariables(const KvLayout& layout) { return Letters(0, layout.columnVariables); }
std::string RowVariables(const KvLayout& layout) { return Letters(layout.columnVariables, layout.rowVariables); }
std::string ColumnCode(const KvLayout& layout, int column) { return Bits(GrayCode(column), layout.columnVariables); }
std::string RowCode(const KvLayout& layout, int row) { return Bits(GrayCode(row), layout.rowVariables); }

std::vector<KvBlock> CubeBlocks(const KvLayout& layout, const exact::Cube& cube)
{
    const int rowMask = layout.rows - 1;
    // Care and value are split just like a row value. With n = 4, care 0101 and value 0 match rows
    // 0 and 3 and columns 0 and 3, so the cube becomes four single-cell blocks in the corners.
    const auto rowRuns = GrayRuns(layout.rows, cube.care & rowMask, cube.value & rowMask);
    const auto columnRuns =
        GrayRuns(layout.columns, cube.care >> layout.rowVariables, cube.value >> layout.rowVariables);
    std::vector<KvBlock> blocks;
    for (const auto& [row, rows] : rowRuns)
        for (const auto& [column, columns] : columnRuns)
            blocks.push_back({row, column, rows, columns});
    return blocks;
}

namespace {

// Whether the runs along an axis wrap round its edges: the first run starts
// at the low edge, the last ends at the high edge, and they are two runs (one
// run over the whole axis does not wrap, it fills it).
bool Wraps(const std::vector<std::pair<int, int>>& runs, int count)
{
    return runs.size() > 1 && runs.front().first == 0 && runs.back().first + runs.back().second == count;
}

}  // namespace

std::vector<KvLoop> CubeLoops(const KvLayout& layout, const exact::Cube& cube)
{
    const int rowMask = layout.rows - 1;
    const auto rowRuns = GrayRuns(layout.rows, cube.care & rowMask, cube.value & rowMask);
    const auto columnRuns =
        GrayRuns(layout.columns, cube.care >> layout.rowVariables, cube.value >> layout.rowVariables);
    const bool rowsWrap = Wraps(rowRuns, layout.rows);
    const bool columnsWrap = Wraps(columnRuns, layout.columns);
    std::vector<KvLoop> loops;
    for (std::size_t r = 0; r < rowRuns.size(); ++r)
        for (std::size_t c = 0; c < columnRuns.size(); ++c) {
            KvLoop loop;
            loop.block = {rowRuns[r].first, columnRuns[c].first, rowRuns[r].second, columnRuns[c].second};
            // Only the outermost runs open towards an edge. Runs (0, 1), (3, 2), (7, 1) on 8 rows
            // open the first at the top and the last at the bottom; the middle one stays closed on
            // both sides.
            loop.openTop = rowsWrap && r == 0;
            loop.openBottom = rowsWrap && r + 1 == rowRuns.size();
            loop.openLeft = columnsWrap && c == 0;
            loop.openRight = columnsWrap && c + 1 == columnRuns.size();
            loops.push_back(loop);
        }
    return loops;
}

std::vector<KvBar> VariableBars(const KvLayout& layout)
{
    std::vector<KvBar> bars;
    // The first variable of an axis is the top bit of that axis' Gray code.
    for (int k = 0; k < layout.columnVariables; ++k) {
        // Passing the bit as both care and value selects the positions where the variable is 1.
        // With three column variables A gets bit 4 and one bar (4, 4), while C gets bit 1 and two
        // bars, (1, 2) and (5, 2).
        const int bit = 1 << (layout.columnVariables - 1 - k);
        for (const auto& [start, length] : GrayRuns(layout.columns, bit, bit))
            bars.push_back({k, true, k, start, length});
    }
    // Variable numbers continue after the column variables, but lanes start again at 0 because
    // these bars lie on another side of the map.
    for (int k = 0; k < layout.rowVariables; ++k) {
        const int bit = 1 << (layout.rowVariables - 1 - k);
        for (const auto& [start, length] : GrayRuns(layout.rows, bit, bit))
            bars.push_back({layout.columnVariables + k, false, k, start, length});
    }
    return bars;
}

}  // namespace termwerk::pages
