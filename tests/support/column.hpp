#pragma once
// A function of exact/function.hpp as its output column, '0', '1' and '-' for
// a free row, and back: one short string per case in a table.

#include <string>

#include "exact/function.hpp"

namespace termwerk {

inline std::string TestColumn(const exact::TruthFunction& f)
{
    std::string column;
    for (int row = 0; row < (1 << f.n); ++row)
        column += f.ones.Test(row) ? '1' : f.free.Test(row) ? '-' : '0';
    return column;
}

inline exact::TruthFunction TestFunction(const std::string& column)
{
    exact::TruthFunction f;
    while ((std::size_t{1} << f.n) < column.size())
        ++f.n;
    for (std::size_t row = 0; row < column.size(); ++row) {
        if (column[row] == '1')
            f.ones.Set(static_cast<int>(row));
        else if (column[row] == '-')
            f.free.Set(static_cast<int>(row));
    }
    return f;
}

}  // namespace termwerk
