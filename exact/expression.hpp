#pragma once
// Reading an expression a user typed, in the notation of the report: an upper
// case letter A .. H is the variable, a lower case one its negation; '*' or
// nothing between operands is AND, '+' is OR (AND binds tighter); parentheses;
// the constants 1 and 0; blanks are ignored; a leading "Q =" is allowed, so a
// report line can be pasted as it is.

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exact/cube.hpp"
#include "exact/row_set.hpp"

struct ParseError {
    std::size_t position = 0;  // 0-based byte offset into the text given
    std::string message;       // German, one line, names the position in words
};

struct ParsedExpression {
    int highest_variable = -1;   // 0 for A .. 7 for H; -1 when no letter occurs
    // The top-level shape, for the minimality verdict.
    enum class Shape { Constant, SumOfProducts, ProductOfSums, Other } shape = Shape::Other;
    // Sum of products: one cube per product (terms as written, in order).
    // Product of sums: one cube per clause, as the cube of rows the clause is 0 on.
    // Single literal or single product/clause: filled for both readings by the
    // checker as it needs; here the shape a plain reading gives.
    std::vector<Cube> terms;
    std::vector<std::string> term_texts;  // each term as the user wrote it, blanks removed
    // The rows among 0 .. 2^n - 1 on which the expression is 1, for n given
    // to ParseExpression.
    RowSet value;
};

// Parses `text` for a function of n variables; a letter beyond the n-th is an
// error. Never throws for any input.
std::variant<ParsedExpression, ParseError> ParseExpression(std::string_view text, int n);
