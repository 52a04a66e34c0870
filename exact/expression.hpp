#pragma once
// Reading an expression a user typed. In the notation of the report an upper
// case letter A .. H is the variable, a lower case one its negation; '*' or
// nothing between operands is AND, '+' is OR (AND binds tighter); parentheses;
// the constants 1 and 0; blanks are ignored; a leading "Q =" is allowed, so a
// report line can be pasted as it is.
//
// Learners also write AND as '&', '·' or '∧', OR as '|' or '∨', and negate a
// letter (or constant) with '!', '/', '~' or '¬' before it or "'" after it.
// A text with any of these signs names its variables in either case (a and A
// are both the variable A); without one, case is the negation as in the
// report. Negation signs apply to letters and constants, not to parentheses.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"
#include "exact/row_set.hpp"

namespace termwerk::exact {

struct ParseError {
    std::size_t position = 0;  // 0-based byte offset into the text given
    std::string message;       // German, one line, names the position in words
};

struct ParsedExpression {
    int highest_variable = -1;  // 0 for A .. 7 for H; -1 when no letter occurs
    // The top-level shape, for the minimality verdict.
    enum class Shape { Constant, SumOfProducts, ProductOfSums, Other } shape = Shape::Other;
    // Sum of products: one cube per product (terms as written, in order).
    // Product of sums: one cube per clause, as the cube of rows the clause is 0 on.
    // An expression that is both (a single literal, product or clause) reads
    // here as a sum of products; the checker picks the reading it needs from
    // as_sum_of_products / as_product_of_sums below.
    std::vector<Cube> terms;
    std::vector<std::string> term_texts;  // each term as the user wrote it, blanks removed
    // The rows among 0 .. 2^n - 1 on which the expression is 1, for n given
    // to ParseExpression.
    RowSet value;

    // Both readings where they exist: a single product "A*B" is a sum of one
    // product and a product of two clauses; the constants are both (1 is the
    // sum holding the empty product and the empty product of clauses).
    struct Reading {
        std::vector<Cube> terms;              // as `terms` above
        std::vector<std::string> term_texts;  // as `term_texts` above
        int literals = 0;                     // literal letters as written
        // Per term: a literal the term holds twice, as written the second
        // time ("a" in "a*a*b"), or "" when it holds none twice.
        std::vector<std::string> repeated_literals;
    };
    std::optional<Reading> as_sum_of_products;
    std::optional<Reading> as_product_of_sums;

    // The whole expression as it was read, in the report's notation
    // ("(a*b)+(B*c)" for "a'b' + Bc'"), without "Q = ".
    std::string reading;
};

// Parses `text` for a function of n variables; a letter beyond the n-th is an
// error, and so are texts longer than kMaxExpressionLength bytes or with
// parentheses nested deeper than kMaxExpressionDepth. Never throws for any
// input (short of memory).
inline constexpr std::size_t kMaxExpressionLength = 10000;
inline constexpr int kMaxExpressionDepth = 200;
std::variant<ParsedExpression, ParseError> ParseExpression(std::string_view text, int n);

// The cover an expression writes in `form`: its products (Dnf) or clauses
// (Knf) as cubes, with their texts and literal count, as ParseExpression
// reads them. For the report's minimised lines and anything written like
// them; nullopt for bad text or an expression that is no such form.
std::optional<ParsedExpression::Reading> ReadCover(std::string_view text, int n, Form form);

}  // namespace termwerk::exact
