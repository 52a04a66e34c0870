#pragma once
// What the window program makes of its own command line before Qt starts:
// `--help` and `--version` are answered without a display and without a
// window, and messages name the command the way the user started it.

#include <optional>
#include <string>

namespace termwerk::ui {

// The command to repeat in advice, ready to paste into a shell: "termwerk"
// when argv[0] is that name or a path to the program the PATH would find
// under it, otherwise argv[0] as typed (quoted for the shell where needed).
// `path` is the value of PATH.
std::string StartCommand(const char* argv0, const char* path);

// The text `--help` or `--version` asks for (the first of them given), or
// nothing when the window is to open.
std::optional<std::string> CommandLineAnswer(int argc, char** argv, const std::string& command);

}  // namespace termwerk::ui
