#pragma once
// Error lines of the command-line front end: one German line each, whatever
// the user typed.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

// Thrown for bad input; the message is the German line shown to the user.
struct BadInput : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Joins the pieces of a message.
template <typename... Parts>
std::string Message(const Parts&... parts)
{
    std::string text;
    (text.append(std::string_view(parts)), ...);
    return text;
}

// Text from the command line as a message may echo it: in double quotes, with
// every character that could break the line or steer the terminal written as
// an escape (\n, \r, \t, \e, \xNN, \u{NNNN}; '"' and '\' escaped too), and cut
// with "…" once the escaped text would pass `limit` characters. Bytes that
// are not UTF-8 are shown as \xNN; ordinary printable characters, umlauts
// included, stay as they are.
std::string Quoted(std::string_view text, std::size_t limit = 32);
