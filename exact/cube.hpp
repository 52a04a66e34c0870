#pragma once
// A product term over the variables A .. H as one small value: `care` holds
// the row-value bits the cube fixes and `value` their values, so the cube
// contains row v exactly when (v & care) == value. With n variables, variable
// k (A = 0) is row-value bit n - 1 - k, as in the table.
//
// The same value serves a KNF clause: the clause that is 0 on the rows of the
// cube. Its literals are the cube's literals case-swapped (the cube "a*B" of
// 0-rows is the clause (A+b)), as the report's KNF does.

#include <bit>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "exact/row_set.hpp"

namespace termwerk::exact {

struct Cube {
    std::uint8_t care = 0;
    std::uint8_t value = 0;  // value & ~care == 0

    constexpr bool Contains(int row) const { return (row & care) == value; }
    constexpr int Literals() const { return std::popcount(care); }
    // The cube's rows among 0 .. 2^n - 1.
    RowSet Rows(int n) const;

    // Ordered by care, then value: a plain total order for sets and maps. The
    // order in which covers are written is CoverOrder (exact/text.hpp).
    constexpr auto operator<=>(const Cube&) const = default;
};

// The cube whose rows are exactly `cells` (among 0 .. 2^n - 1), when the
// cells form a block: 1, 2, 4, .. cells that differ in as many variables
// as the block's size has halvings. nullopt for anything else.
std::optional<Cube> BlockCube(int n, const RowSet& cells);

// The cube of one row: every variable fixed.
constexpr Cube RowCube(int n, int row)
{
    return Cube{static_cast<std::uint8_t>((1 << n) - 1), static_cast<std::uint8_t>(row)};
}

// A row of n variables written as the table writes it: one letter per
// variable, upper case for 1 ("AbC" for row 5 of three). The one way rows
// become letters, in the report, the checker and the pages.
inline std::string RowLetters(int n, int row)
{
    std::string letters(static_cast<std::size_t>(n), ' ');
    for (int k = 0; k < n; ++k)
        letters[static_cast<std::size_t>(k)] = static_cast<char>((((row >> (n - 1 - k)) & 1) != 0 ? 'A' : 'a') + k);
    return letters;
}

// The literals of a product in the report's notation, joined by '*'
// ("A*b*C"); the empty cube (constant 1) gives "".
std::string ProductLiterals(const Cube& cube, int n);
// The literals of the clause that is 0 on the cube's rows, joined by '+'
// ("a+B+c" for the cube A*b*C); the empty cube (constant 0) gives "".
std::string ClauseLiterals(const Cube& cube, int n);

}  // namespace termwerk::exact
