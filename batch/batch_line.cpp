/*
 * Turns one raw input line into a function or a German message, cutting blanks off both ends first
 * so that parsing and the blank test agree.
 */
#include "batch/batch_line.hpp"

#include "text/quoted.hpp"

namespace termwerk::batch {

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

std::variant<exact::TruthFunction, std::string> ParseBatchLine(std::string_view line)
{
    const std::string_view column = Trimmed(line);
    auto read = exact::ReadColumn(column);
    if (const auto* f = std::get_if<exact::TruthFunction>(&read))
        return *f;
    const exact::ColumnFault& fault = std::get<exact::ColumnFault>(read);
    // Positions count from 1 in the trimmed column, not the raw line: with two leading blanks,
    // "01x1" has its fault at index 2, reported as 3. An index of npos leaves the length as the
    // fault.
    if (const std::size_t i = fault.bad_character; i != std::string_view::npos)
        return "Das Zeichen " + text::Quoted(column.substr(i, 1)) + " an Stelle " + std::to_string(i + 1) +
               " gehört nicht in eine Spalte aus 0, 1 und -.";
    return "Die Spalte braucht 2, 4, 8, 16, 32, 64, 128 oder 256 Zeichen, nicht " + std::to_string(column.size()) + ".";
}

}  // namespace termwerk::batch
