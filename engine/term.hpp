#pragma once
// The term model. A term has one character per variable; position k belongs to
// the letter 'A'+k: upper case means the variable is 1, lower case that it is 0,
// a blank that merging has eliminated it. A term of blanks only is the constant 1.

#include <string>
#include <vector>

#include "exact/cube.hpp"

namespace termwerk::engine {

inline constexpr int kMaxVariables = 8;
inline constexpr int kMaxRows = 1 << kMaxVariables;

using Term = std::string;
using TermTable = std::vector<Term>;

// 'A'/'a' -> 0 ... 'H'/'h' -> 7.
int LetterIndex(char c);

// Turns the row term of a 0-row into the literals of its KNF clause:
// "aBc" becomes "AbC". Blanks pass through, so applying it twice is identity.
void SwapCase(Term& term);

namespace detail {

// Same length and, position by position, equal after upper-casing: blanks
// stand at the same places and the letters name the same variables.
bool SameSkeleton(const Term& a, const Term& b);

// Both are letters and differ only in case.
bool IsCaseTwin(char x, char y);

}  // namespace detail

// The one position at which two terms of the same skeleton differ in case, or
// -1 when they differ in skeleton or in any number of positions but one.
int SingleDifference(const Term& a, const Term& b);

// The one place where the engine's terms become the code base's cubes: a
// product term as the cube of its rows; with `clause`, a clause term (the
// case-swapped literals of its 0-rows) as the cube of the 0-rows it excludes,
// which is how a cube holds a KNF clause. Blanks leave a variable free.
exact::Cube TermCube(const Term& term, int n, bool clause);

}  // namespace termwerk::engine
