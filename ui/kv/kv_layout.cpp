/*
 * Maps a function's row values to the cells of a KV map and back, and finds the rectangles a cube
 * covers there. The upper bits of a row value pick the column and the lower bits the row, both in
 * Gray code order, so neighbouring cells differ in one variable. The functions work on the
 * KvLayout that MakeKvLayout builds and keep no state.
 */
#include "kv_layout.hpp"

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
    for (int b = width - 1; b >= 0; --b)
        bits += ((value >> b) & 1) != 0 ? '1' : '0';
    return bits;
}

}  // namespace

// Runs do not join across the edge: for 4 positions with the codes 0, 1, 3, 2, care 1 and value 0
// match positions 0 and 3 and give two runs of length 1.
std::vector<std::pair<int, int>> GrayRuns(int count, int care, int value)
{
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < count; ++i) {
        if ((GrayCode(i) & care) != value)
            continue;
        if (!runs.empty() && runs.back().first + runs.back().second == i)
            ++runs.back().second;
        else
            runs.emplace_back(i, 1);
    }
    return runs;
}

// An odd variable goes to the columns: n = 3 gives 2 rows and 4 columns, n = 1 a single row.
KvLayout MakeKvLayout(int n)
{
    KvLayout layout;
    layout.n = n;
    layout.rowVariables = n / 2;
    layout.columnVariables = n - n / 2;
    layout.rows = 1 << layout.rowVariables;
    layout.columns = 1 << layout.columnVariables;
    return layout;
}

// With n = 4, row 1 and column 2 have the codes 01 and 11, so the row value is 1101, or 13.
int CellRowValue(const KvLayout& layout, int row, int column)
{
    return GrayCode(column) << layout.rowVariables | GrayCode(row);
}

KvCell CellOfRowValue(const KvLayout& layout, int rowValue)
{
    // The inverse of the Gray code: each bit is the parity of the bits above.
    const auto inverse = [](int g) {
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

// Each row run is paired with each column run, so a loop over the four corners comes out as four
// blocks.
std::vector<KvBlock> CubeBlocks(const KvLayout& layout, const Cube& cube)
{
    const int rowMask = layout.rows - 1;
    const auto rowRuns = GrayRuns(layout.rows, cube.care & rowMask, cube.value & rowMask);
    const auto columnRuns =
        GrayRuns(layout.columns, cube.care >> layout.rowVariables, cube.value >> layout.rowVariables);
    std::vector<KvBlock> blocks;
    for (const auto& [row, rows] : rowRuns)
        for (const auto& [column, columns] : columnRuns)
            blocks.push_back({row, column, rows, columns});
    return blocks;
}
