#include "table_result.hpp"

#include <bit>
#include <stdexcept>

TableReport MinimiseLikeTable(const std::string& column)
{
    const std::size_t rows = column.size();
    if (rows < 2 || rows > 256 || !std::has_single_bit(rows))
        throw std::invalid_argument("column length must be 2, 4, .., 256");
    std::string ones = column;
    for (char& c : ones)
        c = c == '1' ? '1' : '0';
    return MinimiseTable(std::countr_zero(rows), ones, true);
}
