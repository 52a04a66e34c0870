#pragma once
// Echoing bytes from outside (command line, file names, file contents) in a
// one-line German message, so the line stays one readable line whatever the
// input was.

#include <cstddef>
#include <string>
#include <string_view>

namespace termwerk::text {

// The text in double quotes, with every character that could break the line
// or steer the terminal written as an escape (\n, \r, \t, \e, \xNN,
// \u{NNNN}; '"' and '\' escaped too), and cut with "…" once the escaped text
// would pass `limit` characters. Bytes that are not UTF-8 are shown as \xNN;
// ordinary printable characters, umlauts included, stay as they are.
std::string Quoted(std::string_view text, std::size_t limit = 32);

// The same between German quotation marks („…“), for the sentences of the
// window and of the expression reader.
std::string QuotedGerman(std::string_view text, std::size_t limit = 32);

// The character that starts at text[pos]: its whole UTF-8 sequence, or the
// single byte when no well-formed sequence starts there.
std::string_view CharacterAt(std::string_view text, std::size_t pos);

// Only printable ASCII (no blank) and well-formed UTF-8 sequences of
// non-ASCII characters other than the ones Quoted escapes (C1 controls,
// bidirectional overrides, zero-width characters).
bool IsPrintableUtf8(std::string_view text);

}  // namespace termwerk::text
