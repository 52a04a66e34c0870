#pragma once
// Reading a PLA file (the format is described in pla/pla.hpp).

#include <string>
#include <string_view>
#include <variant>

#include "pla/pla.hpp"

struct PlaError {
    int line = 0;          // 1-based line of the file the message is about
    std::string message;   // German, one line, without the line number
};

// Reads the whole text of a file. Never throws for any input: whatever the
// format does not allow gives a PlaError.
std::variant<Pla, PlaError> ReadPla(std::string_view text);
