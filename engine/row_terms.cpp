#include "row_terms.hpp"

#include <stdexcept>

TermTable RowTerms;

int BuildRowTerms(int n)
{
    if (n < 1 || n > kMaxVariables) {
        throw std::invalid_argument("BuildRowTerms: variable count out of range 1..8");
    }
    const int rows = 1 << n;
    RowTerms.assign(static_cast<std::size_t>(rows) + 1, Term());
    for (int v = 0; v < rows; ++v) {
        Term& term = RowTerms[static_cast<std::size_t>(v) + 1];
        term.resize(static_cast<std::size_t>(n));
        for (int k = 0; k < n; ++k) {
            const bool one = (v >> (n - 1 - k)) & 1;
            term[static_cast<std::size_t>(k)] = static_cast<char>((one ? 'A' : 'a') + k);
        }
    }
    return rows;
}
