#include "table_result.hpp"

#include <bit>
#include <stdexcept>

#include "memory_window.hpp"
#include "minimise_run.hpp"

namespace {

// A block ends with its minimised line and the separator; the line before
// the separator is the expression.
std::string BlockResult(const std::vector<std::string>& lines, std::size_t separatorIndex)
{
    const std::string& line = lines.at(separatorIndex - 1);
    const std::string prefix = "Q = ";
    return line.compare(0, prefix.size(), prefix) == 0 ? line.substr(prefix.size()) : line;
}

}  // namespace

TableResult MinimiseLikeTable(const std::string& column)
{
    const std::size_t rows = column.size();
    if (rows < 2 || rows > 256 || !std::has_single_bit(rows))
        throw std::invalid_argument("column length must be 2, 4, .., 256");
    const int n = std::countr_zero(rows);

    MemoryWindow window(n, true);
    for (std::size_t v = 0; v < rows; ++v)
        window.SetOutput(static_cast<int>(v), column[v] == '1' ? "1" : "0");
    RunMinimise(window);

    // The DNF block comes first; the KNF block follows only when there is a
    // 0-row (and then only after a DNF block, since the run stops without a 1).
    TableResult result;
    std::vector<std::size_t> separators;
    for (std::size_t i = 0; i < window.reportLines.size(); ++i)
        if (!window.reportLines[i].empty() && window.reportLines[i].find_first_not_of('-') == std::string::npos)
            separators.push_back(i);
    if (!separators.empty())
        result.dnf = BlockResult(window.reportLines, separators[0]);
    if (separators.size() > 1)
        result.knf = BlockResult(window.reportLines, separators[1]);
    return result;
}
