#pragma once
// Reading a whole input file (or standard input) for the command line: at
// most a given number of bytes, and when it fails, why, in German.

#include <cstddef>
#include <iosfwd>
#include <string>
#include <variant>

namespace termwerk::cli::detail {

struct InputText {
    std::string text;  // at most limit + 1 bytes: one more than allowed says "too long"
};

struct InputFailure {
    std::string message;  // one German sentence naming the file and the cause
};

// `path` "-" reads `in`; any other path must name a regular file
// (files/whole_file.hpp), so that a FIFO or a device is refused instead of
// waited on. Reads in bounded pieces, so an endless input costs no more than
// `limit` + 1 bytes. `shownName` is the file as messages name it.
std::variant<InputText, InputFailure> ReadInput(const std::string& path, std::istream& in, std::size_t limit,
                                                const std::string& shownName);

// The sentence for a failed open or read with this errno value (0: unknown),
// the cause in words.
std::string ReadFailureMessage(int error, bool standardInput, const std::string& shownName);

}  // namespace termwerk::cli::detail
