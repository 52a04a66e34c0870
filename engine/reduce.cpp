#include "reduce.hpp"

#include <array>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "exact/cube.hpp"

namespace termwerk::engine {

namespace {

// Calls f(row) for each row of s, lowest first.
template <typename F>
void ForEachRow(const exact::RowSet& s, F f)
{
    const auto& words = s.Words();
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (std::uint64_t bits = words[w]; bits != 0; bits &= bits - 1) {
            f(static_cast<int>(w * 64) + std::countr_zero(bits));
        }
    }
}

// How many operands decide each row.
using RowCounts = std::array<int, kMaxRows>;

RowCounts Count(const std::vector<exact::RowSet>& decisive)
{
    RowCounts counts{};
    for (const exact::RowSet& rows : decisive) {
        ForEachRow(rows, [&counts](int v) { ++counts[static_cast<std::size_t>(v)]; });
    }
    return counts;
}

// With other operands left, an operand may go when it alone decides no row.
// The last one of a DNF leaves the empty sum, which is 0 everywhere: it may go
// only when it is 0 on every row itself. The last one of a KNF stays: the
// clauses the run writes are never 0 everywhere but for the constant 0, which
// the empty product would turn into 1. That is what lets one sweep stand for
// the repeated drops there too.
bool Removable(const exact::RowSet& decisive, const RowCounts& counts, std::size_t left, bool clause)
{
    if (left == 1) {
        return !clause && decisive.None();
    }
    bool alone = false;
    ForEachRow(decisive, [&](int v) { alone = alone || counts[static_cast<std::size_t>(v)] == 1; });
    return !alone;
}

// Checked before anything shifts by n.
void CheckTerms(const TermTable& terms, int count, int n)
{
    if (n < 1 || n > kMaxVariables) {
        throw std::invalid_argument("ReduceTerms: variable count out of range 1..8");
    }
    if (count < 0 || static_cast<std::size_t>(count) > terms.size()) {
        throw std::invalid_argument("ReduceTerms: count beyond the table");
    }
    for (int i = 0; i < count; ++i) {
        const Term& term = terms[static_cast<std::size_t>(i)];
        if (term.size() != static_cast<std::size_t>(n)) {
            throw std::invalid_argument("ReduceTerms: a term is not one of n variables: " + term);
        }
        for (std::size_t k = 0; k < term.size(); ++k) {
            if (term[k] != ' ' && LetterIndex(term[k]) != static_cast<int>(k)) {
                throw std::invalid_argument("ReduceTerms: a letter out of its place: " + term);
            }
        }
    }
}

}  // namespace

namespace detail {

std::vector<bool> KeptOperands(const std::vector<exact::RowSet>& decisive, bool clause)
{
    RowCounts counts = Count(decisive);
    std::vector<bool> kept(decisive.size(), true);
    std::size_t left = decisive.size();
    for (std::size_t d = 0; d < decisive.size(); ++d) {
        if (Removable(decisive[d], counts, left, clause)) {
            ForEachRow(decisive[d], [&counts](int v) { --counts[static_cast<std::size_t>(v)]; });
            kept[d] = false;
            --left;
        }
    }
    return kept;
}

}  // namespace detail

std::vector<bool> ReduceTerms(const TermTable& terms, int count, int n, bool clause)
{
    CheckTerms(terms, count, n);
    // A product is true on its cube's rows; a clause is false on them.
    std::vector<exact::RowSet> decisive;
    decisive.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        decisive.push_back(TermCube(terms[static_cast<std::size_t>(i)], n, clause).Rows(n));
    }
    return detail::KeptOperands(decisive, clause);
}

}  // namespace termwerk::engine
