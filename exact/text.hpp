#pragma once
// Writing covers in the report's notation.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"

namespace termwerk::exact {

// The fixed order in which a cover is written: by the lowest row value the
// cube contains, then by fewer literals, then by the earlier variable
// (larger care as a number). A total order on cubes.
bool CoverOrder(const Cube& a, const Cube& b);

// The expression of a cover like the last line of the report, without
// "Q = ": products in parentheses joined by '+' ("(a*b)+C"), a single literal
// bare, "1" for the constant one (a cover holding the empty cube), "0" for an
// empty cover. Knf: clauses in parentheses joined by '*' ("(b+c)*a"), "0" for
// the constant zero (a cover holding the empty cube), "1" for an empty cover.
// Cubes are written in the order given.
std::string CoverExpression(const std::vector<Cube>& cover, int n, Form form);

}  // namespace termwerk::exact
