#pragma once
// The command line's work on files and on many functions per call: --pla
// reads the functions of a PLA file, --write-pla writes the minimised covers
// as one, --batch minimises one function per input line (--jobs threads).

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/options.hpp"
#include "exact/function.hpp"

namespace termwerk::cli::detail {

struct FileRequest {
    std::optional<std::string> pla;       // a path, or "-" for stdin
    std::optional<std::string> writePla;  // a path, or "-" for stdout
    bool batch = false;
    int jobs = 0;        // 0: every core
    bool exact = false;  // --exact was given
};

// Throws BadInput for a bad --jobs value and for these options combined with
// options they exclude.
FileRequest ReadFileRequest(const GivenOptions& given);

// --batch: reads `in` to its end; error lines on err; kCliBadInput when any
// line was bad.
int RunBatchCommand(const FileRequest& request, std::istream& in, std::ostream& out, std::ostream& err);

struct NamedFunction {
    std::string name;
    exact::TruthFunction f;
};

struct FunctionSet {
    std::vector<std::string> inputNames;
    std::vector<NamedFunction> functions;
};

// Reads the PLA file (or `in` for "-"). Throws BadInput with the file name
// and line number for anything the format does not allow.
FunctionSet LoadPla(const std::string& path, std::istream& in);

// The minimised DNF of every function as one PLA file: the proved minimum
// with --exact or when a function has free rows, else the report's result.
std::string PlaOfMinimised(const FunctionSet& set, bool exact);

// Writes `text` to the path (through a temporary file, so that a failed
// write leaves the old file whole: files/whole_file.hpp), or to out for "-".
// Throws WriteFailed with the cause in words.
struct WriteFailed {
    std::string message;
};
void WriteText(const std::string& path, const std::string& text, std::ostream& out);

}  // namespace termwerk::cli::detail
