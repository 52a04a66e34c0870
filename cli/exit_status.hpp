#pragma once

namespace termwerk::cli {

// termwerk-cli's exit statuses, one list for every command it runs.

inline constexpr int kCliOk = 0;
// --check: the expression is not the function.
inline constexpr int kCliNotEqual = 1;
inline constexpr int kCliBadInput = 2;
inline constexpr int kCliWriteFailed = 3;  // out could not be written or flushed
// --batch --exact: a line is not proved minimal (and no line was bad).
inline constexpr int kCliNotProved = 4;

}  // namespace termwerk::cli
