#pragma once
// Reading a PLA file (the format is described in pla/pla.hpp).

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "pla/pla.hpp"

namespace termwerk::pla {

struct PlaError {
    int line = 0;         // 1-based line of the file the message is about
    std::string message;  // German, one line, without the line number
};

// A product line for 8 inputs and 256 outputs is under 300 characters, a
// name line a few kilobytes: beyond these a text is no PLA file to read.
inline constexpr std::size_t kPlaMaxLineLength = 16384;
inline constexpr std::size_t kPlaMaxSize = std::size_t{16} << 20;

// Reads the whole text of a file. Never throws for any input: whatever the
// format does not allow gives a PlaError, a line longer than
// kPlaMaxLineLength and a text longer than kPlaMaxSize (at the line that
// passes it) included. A byte-order mark at the start is skipped.
std::variant<Pla, PlaError> ReadPla(std::string_view text);

}  // namespace termwerk::pla
