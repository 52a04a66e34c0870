#pragma once
// A Boolean function of one to eight variables as a value: its 1-rows and its
// free rows (don't-cares); every other row of 0 .. 2^n - 1 is a 0-row.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "exact/row_set.hpp"

namespace termwerk::exact {

inline constexpr int kExactMaxVariables = 8;

// Which side of the function a minimisation covers: the 1-rows with products
// (disjunctive form) or the 0-rows with clauses (conjunctive form).
enum class Form { Dnf, Knf };

struct TruthFunction {
    int n = 1;    // 1 .. 8
    RowSet ones;  // rows whose output is 1
    RowSet free;  // rows whose output may be either; disjoint from ones

    RowSet Zeros() const { return RowSet::All(n) - ones - free; }
    // The rows a cover of `form` must cover.
    RowSet OnSet(Form form) const { return form == Form::Dnf ? ones : Zeros(); }

    bool operator==(const TruthFunction&) const = default;
};

// Why a text is not an output column: both faults are given, so that each
// front end can name the one it puts first.
struct ColumnFault {
    std::size_t bad_character = std::string_view::npos;  // first character other than 0, 1, -
    bool bad_length = false;                             // not 2, 4, .., 256 characters
};

// The symmetric function of n variables that is 1 where the number of
// 1-inputs is in `weights` (bit w of the mask for w ones): "0, 3, 4 or 5
// ones" is 0b000111001.
TruthFunction SymmetricFunction(int weights, int n = 8);

// The output column top to bottom ('0', '1', '-' for a free row); its length
// 2, 4, .., 256 gives n. The one reader of columns: the command line, batch
// lines and the window's table all come here.
std::variant<TruthFunction, ColumnFault> ReadColumn(std::string_view column);
// The same without the reason: nullopt for anything that is not a column.
std::optional<TruthFunction> FunctionFromColumn(std::string_view column);
// The inverse: one character per row.
std::string ColumnText(const TruthFunction& f);

}  // namespace termwerk::exact
