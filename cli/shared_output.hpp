#pragma once
// --gemeinsam: the outputs of a PLA file minimised together, with the terms
// they share paid for once (exact/multi_output.hpp), printed as one heading
// and each output's expression under its name.

#include <iosfwd>
#include <string>

#include "cli/file_commands.hpp"

namespace termwerk::cli::detail {

extern const char* const kSharedUsage;

// Throws BadInput unless --gemeinsam comes with --pla and --exact and
// without the options that print one output's minimum another way.
void CheckSharedRequest(const GivenOptions& given);

// Prints the shared DNF (with `knf` also the shared KNF) of every output of
// `set` into `out` unless it is null, and returns the shared DNF as one PLA
// file: each product line with a 1 for every output it serves. Throws
// BadInput for more outputs than the minimiser takes.
std::string WriteShared(const FunctionSet& set, bool knf, std::ostream* out);

}  // namespace termwerk::cli::detail
