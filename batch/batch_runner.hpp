#pragma once
// Many functions in one call: one function per input line (batch/batch_line.hpp),
// one answer line per function, in input order, computed on several threads.

#include <functional>
#include <iosfwd>
#include <string>
#include <variant>

#include "exact/function.hpp"

namespace termwerk::batch {

struct BatchAnswer {
    int terms = 0;
    int literals = 0;
    std::string expression;  // without "Q = "
    bool proved = true;      // false: the work limit cut the proof (exact/minimum.hpp)
};

// Minimises one function, or says in German why it cannot. Called from
// several threads at once when BatchParams::jobs is above 1, so it must keep
// no shared state.
using BatchSolver = std::function<std::variant<BatchAnswer, std::string>(const exact::TruthFunction&)>;

// A function line is at most 256 characters plus blanks; a longer line is
// a bad line and skipped, and one that has no end within
// kBatchMaxSkippedLength bytes ends the run (/dev/zero has no line end at
// all).
inline constexpr std::size_t kBatchMaxLineLength = 4096;
inline constexpr std::size_t kBatchMaxSkippedLength = std::size_t{256} << 10;

struct BatchParams {
    int jobs = 1;                    // threads; 1 runs everything on the caller's thread
    std::size_t chunk_lines = 4096;  // lines read, solved and written together
    std::string error_prefix;        // put before each error line, e.g. the program name
};

// The fifth column of a line whose answer is not proved minimal.
inline constexpr const char* kBatchNotProved = "nicht bewiesen";

struct BatchSummary {
    int functions = 0;           // lines answered
    int bad_lines = 0;           // lines with an error on err
    int unproved = 0;            // lines whose answer is not proved minimal
    bool input_failed = false;   // reading stopped on an error, not at the end
    int input_error = 0;         // errno of that error, 0 when unknown
    bool output_failed = false;  // writing to `out` failed; nothing after it was read or solved
};

// Reads `in` to its end. For each function line writes to `out`
// "LINE\tTERMS\tLITERALS\tEXPRESSION", and a fifth column
// kBatchNotProved when the answer is not proved minimal; for each bad line writes to `err`
// "<prefix>Zeile LINE: MESSAGE". Blank lines are skipped. Lines are numbered
// from 1 as in the input; a byte-order mark before the first is skipped.
// A line longer than kBatchMaxLineLength is a bad line; the run stops, as a
// bad line, at one that is still going after kBatchMaxSkippedLength bytes, and
// at the first chunk whose answers `out` fails to take.
BatchSummary RunBatch(std::istream& in, std::ostream& out, std::ostream& err, const BatchSolver& solve,
                      const BatchParams& params = {});

}  // namespace termwerk::batch
