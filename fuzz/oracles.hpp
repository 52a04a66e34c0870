#pragma once
// What each fuzz target checks on one input, beyond "did not crash". The same
// functions run the committed corpora and regression inputs in the test
// suite (tests/fuzz), so every input that once found a fault stays a test.
//
// A broken property throws OracleFailure naming it; under libFuzzer the
// uncaught exception aborts, which the fuzzer reports and keeps the input.

#include <stdexcept>
#include <string_view>

namespace termwerk::fuzz {

struct OracleFailure : std::logic_error {
    using std::logic_error::logic_error;
};

// Command-line arguments separated by NUL bytes; after the first "\0\0" the
// text termwerk-cli reads as standard input. Bad input gets exactly one
// error line and nothing on stdout; every "Q = " line printed for a --column
// function equals that function.
void CheckOptionsInput(std::string_view data);

// A PLA file. Errors name a line of the file; accepted files give the same
// functions after write -> read, both as single rows and as the minimised
// covers, and every minimised cover equals its function.
void CheckPlaInput(std::string_view data);

// Byte 0 picks n, bytes 1 .. 8 seed a function, the rest is an expression.
// The parsed terms give the parsed value; writing the terms and reading
// them again gives it too; the checker's verdict agrees with a direct
// comparison of the value and the function.
void CheckExpressionInput(std::string_view data);

// Batch input. Every function line is answered once, in order, with counts
// that match the expression and an expression that equals the line's
// function (exact on two threads, and the report on one); every other
// non-blank line gets one error line.
void CheckBatchInput(std::string_view data);

}  // namespace termwerk::fuzz
