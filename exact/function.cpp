/*
 * Converts between a column text and the row sets of a truth function, character v standing for
 * row v both ways.
 */
#include "exact/function.hpp"

#include <bit>

namespace termwerk::exact {

std::variant<TruthFunction, ColumnFault> ReadColumn(std::string_view column)
{
    ColumnFault fault;
    fault.bad_character = column.find_first_not_of("01-");
    const std::size_t rows = column.size();
    // One character is also a power of two, so the lower bound keeps n from becoming 0; empty text
    // fails here too.
    fault.bad_length = rows < 2 || rows > RowSet::kRows || !std::has_single_bit(rows);
    if (fault.bad_length || fault.bad_character != std::string_view::npos)
        return fault;
    TruthFunction f;
    // The length has one bit set, so its trailing zeros are its logarithm: 8 characters give n =
    // 3.
    f.n = std::countr_zero(rows);
    for (std::size_t v = 0; v < rows; ++v) {
        if (column[v] == '1')
            f.ones.Set(static_cast<int>(v));
        else if (column[v] == '-')
            f.free.Set(static_cast<int>(v));
    }
    return f;
}

std::optional<TruthFunction> FunctionFromColumn(std::string_view column)
{
    auto read = ReadColumn(column);
    if (auto* f = std::get_if<TruthFunction>(&read))
        return *f;
    return std::nullopt;
}

std::string ColumnText(const TruthFunction& f)
{
    std::string column;
    for (int v = 0; v < (1 << f.n); ++v)
        column += f.ones.Test(v) ? '1' : f.free.Test(v) ? '-' : '0';
    return column;
}

TruthFunction SymmetricFunction(int weights, int n)
{
    TruthFunction f;
    f.n = n;
    // The number of ones in v picks the mask bit: weights 0b1010 with n = 3 sets rows 1, 2, 4 and
    // 7.
    for (int v = 0; v < (1 << n); ++v)
        if ((weights >> std::popcount(static_cast<unsigned>(v))) & 1)
            f.ones.Set(v);
    return f;
}

}  // namespace termwerk::exact
