// The KV map's Gray-code layout and the blocks a cube is drawn as.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "pages/kv_layout.hpp"

namespace termwerk::pages {

namespace {

TEST(KvLayout, EveryRowValueInExactlyOneCellAndNeighboursDifferInOneVariable)
{
    struct Case {
        int n, rows, columns;
    };
    const Case cases[] = {{1, 1, 2}, {2, 2, 2}, {3, 2, 4}, {4, 4, 4}, {5, 4, 8}, {6, 8, 8}, {7, 8, 16}, {8, 16, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const KvLayout layout = MakeKvLayout(c.n);
        ASSERT_EQ(layout.rows, c.rows);
        ASSERT_EQ(layout.columns, c.columns);

        std::set<int> seen;
        for (int r = 0; r < layout.rows; ++r)
            for (int col = 0; col < layout.columns; ++col) {
                const int v = CellRowValue(layout, r, col);
                ASSERT_TRUE(v >= 0 && v < (1 << c.n)) << v;
                EXPECT_TRUE(seen.insert(v).second) << "row value " << v << " twice";
                EXPECT_EQ(CellOfRowValue(layout, v), (KvCell{r, col}));
                // Right and lower neighbour, wrapping around; a map with one
                // row (or column) along an axis has no neighbour across it.
                const int right = CellRowValue(layout, r, (col + 1) % layout.columns);
                const int below = CellRowValue(layout, (r + 1) % layout.rows, col);
                EXPECT_EQ(std::popcount(static_cast<unsigned>(v ^ right)), 1) << v << " " << right;
                if (layout.rows > 1) {
                    EXPECT_EQ(std::popcount(static_cast<unsigned>(v ^ below)), 1) << v << " " << below;
                }
            }
        EXPECT_EQ(seen.size(), std::size_t{1} << c.n);
    }
}

TEST(KvLayout, AxisLabelsNameTheVariablesAndTheirCodes)
{
    struct Case {
        int n;
        std::string columnVariables, rowVariables, columnCodes, rowCodes;
    };
    const Case cases[] = {
        {1, "A", "", "0 1", ""},
        {3, "AB", "C", "00 01 11 10", "0 1"},
        {4, "AB", "CD", "00 01 11 10", "00 01 11 10"},
        {5, "ABC", "DE", "000 001 011 010 110 111 101 100", "00 01 11 10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const KvLayout layout = MakeKvLayout(c.n);
        EXPECT_EQ(ColumnVariables(layout), c.columnVariables);
        EXPECT_EQ(RowVariables(layout), c.rowVariables);
        std::string columnCodes, rowCodes;
        for (int col = 0; col < layout.columns; ++col)
            columnCodes += (col ? " " : "") + ColumnCode(layout, col);
        for (int r = 0; r < layout.rows && layout.rowVariables > 0; ++r)
            rowCodes += (r ? " " : "") + RowCode(layout, r);
        EXPECT_EQ(columnCodes, c.columnCodes);
        EXPECT_EQ(rowCodes, c.rowCodes);
        // The code printed at a cell is its row value's bits.
        const int v = CellRowValue(layout, layout.rows - 1, layout.columns - 1);
        EXPECT_EQ(std::stoi(ColumnCode(layout, layout.columns - 1) + RowCode(layout, layout.rows - 1), nullptr, 2), v);
    }
}

// A cube written with the table's letters: "A" fixes A = 1, "b" B = 0.
exact::Cube CubeOf(int n, const std::string& literals)
{
    exact::Cube cube;
    for (const char ch : literals) {
        const int bit = n - 1 - (std::toupper(ch) - 'A');
        cube.care |= static_cast<std::uint8_t>(1 << bit);
        if (std::isupper(ch))
            cube.value |= static_cast<std::uint8_t>(1 << bit);
    }
    return cube;
}

TEST(KvLayout, BlocksCoverExactlyTheCubesCells)
{
    struct Case {
        int n;
        std::string cube;
        std::size_t blocks;
    };
    const Case cases[] = {
        {1, "", 1},   {1, "a", 1},  {2, "B", 1},       {3, "b", 2},  // columns 00 and 10: wraps
        {3, "C", 1},  {3, "aC", 1}, {4, "bd", 4},                    // the four corners
        {4, "AB", 1}, {4, "b", 2},  {4, "D", 1},       {4, "", 1},  {5, "c", 3},     {5, "AcE", 2}, {6, "f", 3},
        {6, "bE", 2}, {7, "d", 5},  {7, "aBcDeFg", 1}, {8, "h", 5}, {8, "bdfh", 16}, {8, "", 1},    {8, "aE", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.cube);
        const KvLayout layout = MakeKvLayout(c.n);
        const exact::Cube cube = CubeOf(c.n, c.cube);
        const std::vector<KvBlock> blocks = CubeBlocks(layout, cube);
        EXPECT_EQ(blocks.size(), c.blocks);

        std::vector<int> covered(std::size_t{1} << c.n, 0);
        for (const KvBlock& b : blocks)
            for (int r = b.row; r < b.row + b.rows; ++r)
                for (int col = b.column; col < b.column + b.columns; ++col) {
                    ASSERT_TRUE(r < layout.rows && col < layout.columns);
                    ++covered[CellRowValue(layout, r, col)];
                }
        for (int v = 0; v < (1 << c.n); ++v)
            EXPECT_EQ(covered[v], cube.Contains(v) ? 1 : 0) << "row value " << v;
    }
}

}  // namespace

namespace {

// A loop written compactly: its block, then the open sides as letters
// t(op), b(ottom), l(eft), r(ight).
struct LoopCase {
    int row, column, rows, columns;
    std::string open;
};

KvLoop LoopOf(const LoopCase& c)
{
    KvLoop loop;
    loop.block = {c.row, c.column, c.rows, c.columns};
    loop.openTop = c.open.find('t') != std::string::npos;
    loop.openBottom = c.open.find('b') != std::string::npos;
    loop.openLeft = c.open.find('l') != std::string::npos;
    loop.openRight = c.open.find('r') != std::string::npos;
    return loop;
}

TEST(KvLayout, TermsThatWrapRoundAnEdgeAreOpenLoopsThere)
{
    struct Case {
        int n;
        std::string cube;
        std::vector<LoopCase> loops;
    };
    const Case cases[] = {
        {1, "a", {{0, 0, 1, 1, ""}}},
        {2, "B", {{1, 0, 1, 2, ""}}},
        {3, "b", {{0, 0, 2, 1, "l"}, {0, 3, 2, 1, "r"}}},  // columns 00 and 10
        {3, "aC", {{1, 0, 1, 2, ""}}},
        {4, "", {{0, 0, 4, 4, ""}}},  // the whole map: filled, not wrapped
        {4, "AB", {{0, 2, 4, 1, ""}}},
        {4, "D", {{1, 0, 2, 4, ""}}},
        {4, "b", {{0, 0, 4, 1, "l"}, {0, 3, 4, 1, "r"}}},
        {4, "bd", {{0, 0, 1, 1, "tl"}, {0, 3, 1, 1, "tr"}, {3, 0, 1, 1, "bl"}, {3, 3, 1, 1, "br"}}},  // corners
        {5, "c", {{0, 0, 4, 1, "l"}, {0, 3, 4, 2, ""}, {0, 7, 4, 1, "r"}}},
        {8, "h", {{0, 0, 1, 16, "t"}, {3, 0, 2, 16, ""}, {7, 0, 2, 16, ""}, {11, 0, 2, 16, ""}, {15, 0, 1, 16, "b"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.cube);
        const KvLayout layout = MakeKvLayout(c.n);
        const exact::Cube cube = CubeOf(c.n, c.cube);
        std::vector<KvLoop> expected;
        for (const LoopCase& loop : c.loops)
            expected.push_back(LoopOf(loop));
        const std::vector<KvLoop> loops = CubeLoops(layout, cube);
        ASSERT_EQ(loops.size(), expected.size());
        for (std::size_t i = 0; i < loops.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(loops[i].block, expected[i].block);
            EXPECT_EQ(loops[i].openTop, expected[i].openTop);
            EXPECT_EQ(loops[i].openBottom, expected[i].openBottom);
            EXPECT_EQ(loops[i].openLeft, expected[i].openLeft);
            EXPECT_EQ(loops[i].openRight, expected[i].openRight);
        }
        // The same cells as the blocks.
        std::vector<KvBlock> blocks;
        for (const KvLoop& loop : loops)
            blocks.push_back(loop.block);
        EXPECT_EQ(blocks, CubeBlocks(layout, cube));
    }
}

}  // namespace

namespace {

// The bars beside the map: under each bar its variable is 1 in every cell,
// outside its bars 0 in every cell; a variable's bars are maximal runs, and
// each variable has its own lane, counted from the map outwards in letter
// order. Checked against the cells' row values at every size.
TEST(KvLayout, VariableBarsRunExactlyWhereTheirVariableIsOne)
{
    for (int n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        const KvLayout layout = MakeKvLayout(n);
        const std::vector<KvBar> bars = VariableBars(layout);
        for (int variable = 0; variable < n; ++variable) {
            SCOPED_TRACE(std::string(1, static_cast<char>('A' + variable)));
            const bool columns = variable < layout.columnVariables;
            const int positions = columns ? layout.columns : layout.rows;
            const int bit = 1 << (n - 1 - variable);
            std::vector<int> under(static_cast<std::size_t>(positions), 0);
            for (const KvBar& bar : bars) {
                if (bar.variable != variable)
                    continue;
                EXPECT_EQ(bar.columns, columns);
                EXPECT_EQ(bar.lane, columns ? variable : variable - layout.columnVariables);
                ASSERT_GE(bar.start, 0);
                ASSERT_LE(bar.start + bar.length, positions);
                for (int p = bar.start; p < bar.start + bar.length; ++p)
                    ++under[static_cast<std::size_t>(p)];
                // A run that ended next to another of the same variable
                // would be one bar drawn as two.
                for (const KvBar& other : bars) {
                    EXPECT_FALSE(other.variable == variable && other.start == bar.start + bar.length);
                }
            }
            for (int p = 0; p < positions; ++p) {
                EXPECT_LE(under[static_cast<std::size_t>(p)], 1) << "position " << p;
                // Every cell along the other axis: the variable's value does
                // not depend on it.
                const int across = columns ? layout.rows : layout.columns;
                for (int q = 0; q < across; ++q) {
                    const int v = columns ? CellRowValue(layout, q, p) : CellRowValue(layout, p, q);
                    EXPECT_EQ((v & bit) != 0, under[static_cast<std::size_t>(p)] == 1)
                        << "position " << p << ", cell with row value " << v;
                }
            }
        }
    }
}

// The bars of two maps spelled out, as a reader checks them by eye.
TEST(KvLayout, VariableBarsOfFourAndFiveVariables)
{
    struct Case {
        int n;
        std::vector<KvBar> bars;
    };
    const Case cases[] = {
        // Columns 00 01 11 10 (AB), rows 00 01 11 10 (CD).
        {4, {{0, true, 0, 2, 2}, {1, true, 1, 1, 2}, {2, false, 0, 2, 2}, {3, false, 1, 1, 2}}},
        // Columns 000 001 011 010 110 111 101 100 (ABC).
        {5,
         {{0, true, 0, 4, 4},
          {1, true, 1, 2, 4},
          {2, true, 2, 1, 2},
          {2, true, 2, 5, 2},
          {3, false, 0, 2, 2},
          {4, false, 1, 1, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(VariableBars(MakeKvLayout(c.n)), c.bars);
    }
}

}  // namespace

}  // namespace termwerk::pages
