#pragma once
// Small checks the oracles share.

#include <string>
#include <string_view>

#include "exact/function.hpp"
#include "fuzz/oracles.hpp"

namespace termwerk::fuzz {

inline void Require(bool holds, const std::string& property)
{
    if (!holds)
        throw OracleFailure(property);
}

// The expression's rows agree with f on every row that is not free.
inline bool EqualsFunction(const exact::RowSet& value, const exact::TruthFunction& f)
{
    return ((value ^ f.ones) - f.free).None() && value.SubsetOf(exact::RowSet::All(f.n));
}

// Text meant for a terminal line: no control byte but the line end.
inline bool OneLineEach(std::string_view text)
{
    for (const char c : text)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7F)
            return false;
    return text.empty() || text.back() == '\n';
}

}  // namespace termwerk::fuzz
