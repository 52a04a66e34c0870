#pragma once
// The command-line front end: reads the function from the options, a PLA
// file or batch lines, and writes the table page's list and report as the
// window shows them, the proved minimum, a check or a worksheet.

#include <iosfwd>
#include <string>
#include <vector>

#include "exit_status.hpp"

namespace termwerk::cli {

// args excludes the program name. Writes the list lines, an empty line and
// the report lines to out; notices and errors (one German line) to err.
// Returns kCliOk, kCliBadInput (nothing is written to out then) or
// kCliWriteFailed (out failed; one German line on err says so).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// The same with `in` as standard input (--pla -, --batch); the overload above
// gives an empty one.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace termwerk::cli
