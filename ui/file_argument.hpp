#pragma once
// `termwerk FILE`: the file the window opens at start.

#include <optional>
#include <string>
#include <vector>

namespace termwerk::ui {

// The first argument after the program's name that is no option (Qt has
// taken its own options out by then), or none.
std::optional<std::string> FileArgument(const std::vector<std::string>& arguments);

}  // namespace termwerk::ui
