#include "exact/function.hpp"

std::optional<TruthFunction> FunctionFromColumn(std::string_view column)
{
    int n = 1;
    while (n < kExactMaxVariables && (std::size_t{1} << n) < column.size())
        ++n;
    if (column.size() != (std::size_t{1} << n))
        return std::nullopt;
    TruthFunction f;
    f.n = n;
    for (std::size_t v = 0; v < column.size(); ++v) {
        switch (column[v]) {
        case '0': break;
        case '1': f.ones.Set(static_cast<int>(v)); break;
        case '-': f.free.Set(static_cast<int>(v)); break;
        default: return std::nullopt;
        }
    }
    return f;
}

std::string ColumnText(const TruthFunction& f)
{
    std::string column;
    for (int v = 0; v < (1 << f.n); ++v)
        column += f.ones.Test(v) ? '1' : f.free.Test(v) ? '-' : '0';
    return column;
}
