#pragma once
// Echoing bytes from outside in a one-line message: every byte that is not
// printable ASCII or part of valid UTF-8 is shown as \xNN, and a long text
// is cut, so a message stays one readable line whatever the input was.

#include <string>
#include <string_view>

// The text in quotation marks, escaped, cut after 40 characters with "…".
std::string QuotedInput(std::string_view text);

// Only printable ASCII (no blank) and valid UTF-8 sequences of non-ASCII
// characters.
bool IsPrintableUtf8(std::string_view text);
