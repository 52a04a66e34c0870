#pragma once
// Grading an expression a user typed against a function: equal or not (free
// rows may take either value), and when it is a sum of products (or a product
// of sums) whether it is minimal.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/expression.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk::exact {

struct CheckVerdict {
    std::optional<ParseError> error;  // bad text: nothing else is set
    std::string reading;              // the text as read, in the report's notation

    bool equal = false;
    // When not equal: the first row (lowest row value) where they differ and
    // both values there.
    int first_difference = -1;
    int expression_value = 0;
    int function_value = 0;

    // When equal and a sum of products (DNF) or product of sums (KNF):
    std::optional<Form> form;
    int terms = 0, literals = 0;               // of the user's expression
    int min_terms = 0, min_literals = 0;       // of the minimum
    bool minimum_proved = true;                // false: the best cover the work limit let the search find
    bool minimal = false;                      // no more terms, then literals, than the minimum
    std::vector<std::string> non_prime_terms;  // the user's terms that are not prime, as written
    // Why else it is not minimal, each as written: a term written a second
    // time; a prime term the others already cover; a term and the literal
    // it holds twice.
    std::vector<std::string> repeated_terms;
    std::vector<std::string> redundant_terms;
    struct RepeatedLiteral {
        std::string term, literal;
    };
    std::vector<RepeatedLiteral> repeated_literals;
};

// The two notations the checker reads, in three lines for the help, the
// manual page and the page "Lösung prüfen".
inline constexpr const char* kNotationLines[3] = {
    "Wie im Bericht: A ist die Variable, a die Negation; UND: * oder nichts, ODER: +.",
    "Üblich: NICHT a', !a, /a, ~a, ¬a; UND auch &, ·, ∧; ODER auch |, ∨.",
    "Mit einem dieser Zeichen sind a und A dieselbe Variable; „Gelesen als“ zeigt die Lesart.",
};

// The minimum of f in a form, as the caller keeps it: a window grades
// against the one minimum its pages share.
using MinimumOf = std::function<std::shared_ptr<const ExactResult>(Form)>;

// `preferred` decides the reading of an expression that is both a sum of
// products and a product of sums (a single literal or a single product).
CheckVerdict CheckExpression(const TruthFunction& f, std::string_view text, Form preferred, const MinimumOf& minimumOf);
// The same against a minimum computed here with `params`.
CheckVerdict CheckExpression(const TruthFunction& f, std::string_view text, Form preferred = Form::Dnf,
                             const ExactParams& params = {});

// The verdict in plain German, one sentence a line, e.g.
// "Zeile 5 (AbC): Ihr Ausdruck ergibt 0, die Funktion 1." for a difference.
std::vector<std::string> VerdictLines(const CheckVerdict& verdict, const TruthFunction& f);

// The row as the table names it: "5 (AbC)".
std::string RowName(int row, int n);

}  // namespace termwerk::exact
