#include "exact/cube.hpp"

namespace termwerk::exact {

RowSet Cube::Rows(int n) const
{
    RowSet rows = RowSet::All(n);
    for (int bit = 0; bit < n; ++bit)
        if ((care >> bit) & 1U)
            rows &= RowSet::WithBit(bit, ((value >> bit) & 1U) != 0);
    return rows;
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

namespace {

// The cube's literals left to right (A first), joined by `op`; `upper`
// decides whether a fixed 1 is written as the upper case letter.
std::string JoinLiterals(const Cube& cube, int n, char op, bool oneIsUpper)
{
    std::string text;
    for (int k = 0; k < n; ++k) {
        const int bit = 1 << (n - 1 - k);
        if ((cube.care & bit) == 0)
            continue;
        if (!text.empty())
            text += op;
        const bool upper = ((cube.value & bit) != 0) == oneIsUpper;
        text += static_cast<char>((upper ? 'A' : 'a') + k);
    }
    return text;
}

}  // namespace

std::string ProductLiterals(const Cube& cube, int n) { return JoinLiterals(cube, n, '*', true); }

std::string ClauseLiterals(const Cube& cube, int n) { return JoinLiterals(cube, n, '+', false); }

}  // namespace termwerk::exact
