#pragma once
// One line of batch input: a function as its output column top to bottom,
// '0', '1' and '-' for a free row, of length 2, 4, .., 256 (that length gives
// the number of variables), as --column takes it. Blanks around it and a
// carriage return at its end are ignored.

#include <string>
#include <string_view>
#include <variant>

#include "exact/function.hpp"

namespace termwerk::batch {

// Nothing but blanks: such a line is skipped, not an error.
bool IsBlankBatchLine(std::string_view line);

// The function, or a German message (one line, without the line number).
// Never throws for any input.
std::variant<exact::TruthFunction, std::string> ParseBatchLine(std::string_view line);

}  // namespace termwerk::batch
