/*
 * Checks the expression reader and the expression checker against each other and against plain row
 * sets. The input's first bytes choose a truth function and the rest is the expression text, so
 * one input drives both sides. CheckExpressionInput parses the text and asks for a verdict,
 * requires both to agree on whether it is valid, and stops there if it is not. Otherwise it writes
 * the parsed terms out and reads them back, recomputes the comparison with the function row by
 * row, and finally compares the expression with its own value.
 */
#include "exact/checker.hpp"
#include "exact/expression.hpp"
#include "exact/text.hpp"
#include "fuzz/oracle_support.hpp"

namespace termwerk::fuzz {

namespace {

// One byte for the number of variables and eight for the seed; the expression starts after them.
constexpr std::size_t kHeader = 9;

// A function of n variables from eight seed bytes (splitmix64); about one row
// in eight is free.
exact::TruthFunction SeededFunction(int n, std::string_view seed)
{
    std::uint64_t state = 0;
    for (const char c : seed)
        state = (state << 8) | static_cast<unsigned char>(c);
    auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    exact::TruthFunction f;
    f.n = n;
    for (int row = 0; row < (1 << n); ++row) {
        // Draws 0 and 1 make a row free, 2 to 8 make it a 1, and 9 to 15 leave it 0. The else
        // keeps `ones` and `free` disjoint.
        const std::uint64_t draw = next() % 16;
        if (draw < 2)
            f.free.Set(row);
        else if (draw < 9)
            f.ones.Set(row);
    }
    return f;
}

// Cubes may overlap, and an empty list gives the empty set, the value of a sum without terms.
exact::RowSet Union(const std::vector<exact::Cube>& cubes, int n)
{
    exact::RowSet rows;
    for (const exact::Cube& cube : cubes)
        rows |= cube.Rows(n);
    return rows;
}

}  // namespace

void CheckExpressionInput(std::string_view data)
{
    if (data.size() < kHeader)
        return;
    // Always 1 to 8: byte 7 gives 8 and byte 8 gives 1 again.
    const int n = 1 + static_cast<unsigned char>(data[0]) % 8;
    const exact::TruthFunction f = SeededFunction(n, data.substr(1, 8));
    const std::string_view text = data.substr(kHeader);

    const auto parsed = exact::ParseExpression(text, n);
    const exact::CheckVerdict verdict = exact::CheckExpression(f, text);
    for (const std::string& line : exact::VerdictLines(verdict, f))
        Require(!line.empty() && OneLineEach(line + "\n"), "verdict line not one clean line");

    if (const auto* error = std::get_if<exact::ParseError>(&parsed)) {
        // A position equal to the size is allowed: the error may lie at the end of the text.
        Require(error->position <= text.size(), "error position beyond the text");
        Require(!error->message.empty() && OneLineEach(error->message + "\n"), "error message not one clean line");
        Require(verdict.error.has_value(), "checker accepts what the reader rejects");
        return;
    }
    const exact::ParsedExpression& e = std::get<exact::ParsedExpression>(parsed);
    Require(!verdict.error.has_value(), "checker rejects what the reader accepts");
    Require(e.value.SubsetOf(exact::RowSet::All(n)), "value beyond the table");
    // The index counts from 0, so with n = 3 the highest allowed is 2.
    Require(e.highest_variable < n, "letter beyond the n-th accepted");
    Require(e.terms.size() == e.term_texts.size(), "one text per term");

    // The reading shown to the user ("Gelesen als") is in the report's
    // notation and has the same value.
    const auto reading = exact::ParseExpression(e.reading, n);
    Require(std::holds_alternative<exact::ParsedExpression>(reading) &&
                std::get<exact::ParsedExpression>(reading).value == e.value,
            "reading does not read back the same: " + e.reading);

    // The terms give the value, and written out they read back the same.
    if (e.shape == exact::ParsedExpression::Shape::SumOfProducts) {
        Require(Union(e.terms, n) == e.value, "products do not give the value");
        const auto again = exact::ParseExpression(exact::CoverExpression(e.terms, n, exact::Form::Dnf), n);
        Require(std::holds_alternative<exact::ParsedExpression>(again) &&
                    std::get<exact::ParsedExpression>(again).value == e.value,
                "written products read back differently");
    } else if (e.shape == exact::ParsedExpression::Shape::ProductOfSums) {
        // A clause's cube holds the rows where the clause is 0, so the value is what remains of
        // the table. With n = 2, A+B is 0 only in row 0, leaving rows 1, 2 and 3.
        Require(exact::RowSet::All(n) - Union(e.terms, n) == e.value, "clauses do not give the value");
        const auto again = exact::ParseExpression(exact::CoverExpression(e.terms, n, exact::Form::Knf), n);
        Require(std::holds_alternative<exact::ParsedExpression>(again) &&
                    std::get<exact::ParsedExpression>(again).value == e.value,
                "written clauses read back differently");
    } else if (e.shape == exact::ParsedExpression::Shape::Constant) {
        Require(e.value.None() || e.value == exact::RowSet::All(n), "constant with a non-constant value");
    }

    // The verdict against a direct comparison.
    const exact::RowSet differ = (e.value ^ f.ones) - f.free;
    Require(verdict.equal == differ.None(), "verdict 'equal' wrong");
    if (!verdict.equal) {
        const int row = differ.Next();
        Require(verdict.first_difference == row, "first differing row wrong");
        Require(verdict.expression_value == (e.value.Test(row) ? 1 : 0) &&
                    verdict.function_value == (f.ones.Test(row) ? 1 : 0),
                "values at the differing row wrong");
    } else if (verdict.form && verdict.minimum_proved) {
        // Literals get no lower bound of their own, since a cover with more terms than the minimum
        // may have fewer literals. They decide only when the terms are equal.
        Require(verdict.min_terms <= verdict.terms, "fewer terms than the minimum");
        Require(verdict.minimal == (verdict.terms == verdict.min_terms && verdict.literals == verdict.min_literals),
                "minimal verdict disagrees with the counts");
    }

    // The expression always equals the function that is its own value.
    exact::TruthFunction own;
    // `free` stays empty, so no row is exempt from the comparison.
    own.n = n;
    own.ones = e.value;
    Require(exact::CheckExpression(own, text).equal, "expression not equal to its own value");
}

}  // namespace termwerk::fuzz
