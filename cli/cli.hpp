#pragma once
// The command-line front end: the minimise run on an in-memory window, with
// the list and the report written as the window would show them.

#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses.
inline constexpr int kCliOk = 0;
inline constexpr int kCliBadInput = 2;
inline constexpr int kCliWriteFailed = 3;  // out could not be written or flushed

// args excludes the program name. Writes the list lines, an empty line and
// the report lines to out; notices and errors (one German line) to err.
// Returns kCliOk, kCliBadInput (nothing is written to out then) or
// kCliWriteFailed (out failed; one German line on err says so).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with `in` as standard input (--pla -, --batch); the overload above
// gives an empty one.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);
