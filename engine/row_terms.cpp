/*
 * Produces the letter strings of truth table rows, with one range check placed ahead of each shift
 * by n.
 */
#include "row_terms.hpp"

#include <stdexcept>

#include "exact/cube.hpp"

namespace termwerk::engine {

namespace {

void CheckCount(int n)
{
    if (n < 1 || n > kMaxVariables) {
        throw std::invalid_argument("row terms: variable count out of range 1..8");
    }
}

}  // namespace

Term RowTerm(int n, int rowValue)
{
    // Has to come first: the row bound below shifts 1 by n.
    CheckCount(n);
    if (rowValue < 0 || rowValue >= (1 << n)) {
        throw std::invalid_argument("RowTerm: row value outside the table");
    }
    return exact::RowLetters(n, rowValue);
}

TermTable MakeRowTerms(int n)
{
    CheckCount(n);
    const int rows = 1 << n;
    TermTable terms(static_cast<std::size_t>(rows) + 1);
    for (int v = 0; v < rows; ++v) {
        terms[static_cast<std::size_t>(v) + 1] = RowTerm(n, v);
    }
    return terms;
}

int BuildRowTerms(TermTable& RowTerms, int n)
{
    // MakeRowTerms throws before the assignment takes place, so a bad n cannot leave a half-built
    // table.
    RowTerms = MakeRowTerms(n);
    return 1 << n;
}

}  // namespace termwerk::engine
