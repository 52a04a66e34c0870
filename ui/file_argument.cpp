/*
 * Finds the file to open at start, passing over the program's name, empty arguments and options.
 */
#include "file_argument.hpp"

namespace termwerk::ui {

std::optional<std::string> FileArgument(const std::vector<std::string>& arguments)
{
    for (std::size_t i = 1; i < arguments.size(); ++i)
        if (!arguments[i].empty() && arguments[i][0] != '-')
            return arguments[i];
    return std::nullopt;
}

}  // namespace termwerk::ui
