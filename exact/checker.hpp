#pragma once
// Grading an expression a user typed against a function: equal or not (free
// rows may take either value), and when it is a sum of products (or a product
// of sums) whether it is minimal.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exact/expression.hpp"
#include "exact/function.hpp"
#include "exact/minimum.hpp"

struct CheckVerdict {
    std::optional<ParseError> error;   // bad text: nothing else is set

    bool equal = false;
    // When not equal: the first row (lowest row value) where they differ and
    // both values there.
    int first_difference = -1;
    int expression_value = 0;
    int function_value = 0;

    // When equal and a sum of products (DNF) or product of sums (KNF):
    std::optional<Form> form;
    int terms = 0, literals = 0;            // of the user's expression
    int min_terms = 0, min_literals = 0;    // of the proved minimum
    bool minimum_proved = true;
    bool minimal = false;                    // same counts as the minimum
    std::vector<std::string> non_prime_terms;  // the user's terms that are not prime, as written
};

// `preferred` decides the reading of an expression that is both a sum of
// products and a product of sums (a single literal or a single product).
CheckVerdict CheckExpression(const TruthFunction& f, std::string_view text, Form preferred = Form::Dnf,
                             const ExactParams& params = {});

// The verdict in plain German, one sentence a line, e.g.
// "Zeile 5 (AbC): Ihr Ausdruck ergibt 0, die Funktion 1." for a difference.
std::vector<std::string> VerdictLines(const CheckVerdict& verdict, const TruthFunction& f);

// The row as the table names it: "5 (AbC)".
std::string RowName(int row, int n);
