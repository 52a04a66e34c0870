#pragma once
// Error lines of the command-line front end: one German line each, whatever
// the user typed.

#include <stdexcept>
#include <string>
#include <string_view>

#include "text/quoted.hpp"

namespace termwerk::cli::detail {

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

}  // namespace termwerk::cli::detail
