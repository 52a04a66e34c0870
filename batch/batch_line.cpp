#include "batch/batch_line.hpp"

#include <bit>

#include "text/quoted.hpp"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && IsBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && IsBlank(line.back()))
        line.remove_suffix(1);
    return line;
}

}  // namespace

bool IsBlankBatchLine(std::string_view line) { return Trimmed(line).empty(); }

std::variant<TruthFunction, std::string> ParseBatchLine(std::string_view line)
{
    const std::string_view column = Trimmed(line);
    for (std::size_t i = 0; i < column.size(); ++i) {
        const char c = column[i];
        if (c != '0' && c != '1' && c != '-')
            return "Das Zeichen " + Quoted(column.substr(i, 1)) + " an Stelle " + std::to_string(i + 1) +
                   " gehört nicht in eine Spalte aus 0, 1 und -.";
    }
    const std::size_t rows = column.size();
    if (rows < 2 || rows > 256 || !std::has_single_bit(rows))
        return "Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht " + std::to_string(rows) + ".";
    TruthFunction f;
    f.n = std::countr_zero(rows);
    for (std::size_t v = 0; v < rows; ++v) {
        if (column[v] == '1')
            f.ones.Set(static_cast<int>(v));
        else if (column[v] == '-')
            f.free.Set(static_cast<int>(v));
    }
    return f;
}
