/*
 * Checks how a typed expression is graded against a truth function, from the text through
 * CheckExpression to the German lines that VerdictLines makes of the verdict. Most cases compare
 * the complete text, so wording, line order and singular or plural forms are fixed along with the
 * logic. Others read the verdict's fields directly, or hand in a minimum through a callback to see
 * how an unproved one changes the wording. The last takes a cover from MinimiseExact, writes it as
 * an expression and has it graded, which ties the solver, the writer and the checker together.
 */
#include <gtest/gtest.h>

#include "exact/checker.hpp"
#include "exact/text.hpp"
#include "support/exact_builders.hpp"
#include "support/near_symmetric.hpp"

namespace termwerk::exact {

namespace {

// The verdict lines joined by '\n'.
std::string Verdict(const std::string& column, const std::string& text, Form preferred = Form::Dnf)
{
    // The same function goes to the check and to the rendering. A line such as "Zeile 2 (aBc)"
    // names a row by its letters, and these depend on how many variables the function has.
    const TruthFunction f = Fn(column);
    std::string joined;
    // The separator goes in front of a line once something has been collected, so the result has
    // no trailing newline. A text that cannot be read gives one message, which then compares as a
    // plain string.
    for (const std::string& line : VerdictLines(CheckExpression(f, text, preferred), f))
        joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

}  // namespace

// The function of the report's example: rows 0, 1, 2, 6 of three variables,
// minimal DNF (a*b)+(B*c), minimal KNF (b+c)*(a+B).
const std::string kExample = "11100010";

// Equality is settled first, and an unequal expression gets its first differing row but no counts.
// For an equal one in normal form, terms are compared before literals: a*b*c + a*b*C + B*c is
// reported as 3 terms against 2, although it also has 8 literals against 4, while a*a*b + B*c ties
// at 2 terms and is reported as 5 literals against 4. Reasons follow the counts only when the
// expression is not minimal. Repeated terms and literals are counted as typed, so the reading line
// and the counts must not be simplified beforehand.
TEST(CheckExpression, Verdicts)
{
    // The column holds one character per row, row 0 first, and its length fixes the number of
    // variables: "0101" has four rows, hence two variables, and is 1 on rows 1 and 3, where B is
    // upper case. A '-' marks a free row. The preferred form decides only where a text can be read
    // both ways: A*B is one term or two clauses, but (b+c)*(a+B) is graded as a KNF even though
    // Dnf is preferred.
    struct Row {
        std::string column;
        const char* text;
        Form preferred;
        const char* lines;
    } const rows[] = {
        // Both terms widen in the first variable: each is named.
        {"0101", "a*B+A*B", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 2 Terme statt 1.\n"
         "Gelesen als: Q = (a*B)+(A*B)\n"
         "Als disjunktive Normalform hat er 2 Terme und 4 Literale, das Minimum 1 Term und 1 Literal.\n"
         "Er ist nicht minimal.\n"
         "Der Term a*B ist kein Primterm.\n"
         "Der Term A*B ist kein Primterm."},
        {kExample, "Q = (a*b)+(B*c)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = (a*b)+(B*c)\n"
         "Als disjunktive Normalform hat er 2 Terme und 4 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist minimal."},
        {kExample, "(b+c)*(a+B)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = (b+c)*(a+B)\n"
         "Als konjunktive Normalform hat er 2 Terme und 4 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist minimal."},
        {kExample, "a*b*c + a*b*C + B*c", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 3 Terme statt 2.\n"
         "Gelesen als: Q = (a*b*c)+(a*b*C)+(B*c)\n"
         "Als disjunktive Normalform hat er 3 Terme und 8 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "Der Term a*b*c ist kein Primterm.\n"
         "Der Term a*b*C ist kein Primterm."},
        {kExample, "(a+B)*(b+c)*(a+b+c)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 3 Terme statt 2.\n"
         "Gelesen als: Q = (a+B)*(b+c)*(a+b+c)\n"
         "Als konjunktive Normalform hat er 3 Terme und 7 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "Die Klausel (a+b+c) ist keine Primklausel."},
        // Not equal: the first differing row and both values.
        {kExample, "a*b + B*C", Form::Dnf,
         "Ihr Ausdruck ist nicht gleich der Funktion.\n"
         "Gelesen als: Q = (a*b)+(B*C)\n"
         "Zeile 2 (aBc): Ihr Ausdruck ergibt 0, die Funktion 1."},
        {kExample, "a", Form::Dnf,
         "Ihr Ausdruck ist nicht gleich der Funktion.\n"
         "Gelesen als: Q = a\n"
         "Zeile 3 (aBC): Ihr Ausdruck ergibt 1, die Funktion 0."},
        {kExample, "1", Form::Dnf,
         "Ihr Ausdruck ist nicht gleich der Funktion.\n"
         "Gelesen als: Q = 1\n"
         "Zeile 3 (aBC): Ihr Ausdruck ergibt 1, die Funktion 0."},
        // A single product reads as a DNF of one term or a KNF of two clauses.
        {"0001", "A*B", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = A*B\n"
         "Als disjunktive Normalform hat er 1 Term und 2 Literale, das Minimum 1 Term und 2 Literale.\n"
         "Er ist minimal."},
        {"0001", "A*B", Form::Knf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = A*B\n"
         "Als konjunktive Normalform hat er 2 Terme und 2 Literale, das Minimum 2 Terme und 2 Literale.\n"
         "Er ist minimal."},
        {"01", "A", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = A\n"
         "Als disjunktive Normalform hat er 1 Term und 1 Literal, das Minimum 1 Term und 1 Literal.\n"
         "Er ist minimal."},
        {"1111", "1", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = 1\n"
         "Als disjunktive Normalform hat er 1 Term und 0 Literale, das Minimum 1 Term und 0 Literale.\n"
         "Er ist minimal."},
        {"0000", "0", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = 0\n"
         "Als disjunktive Normalform hat er 0 Terme und 0 Literale, das Minimum 0 Terme und 0 Literale.\n"
         "Er ist minimal."},
        // Free rows may take either value; a term reaching into them can be prime.
        {"1-0-", "a", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion (auf freien Zeilen ist jeder Wert erlaubt) und minimal.\n"
         "Gelesen als: Q = a\n"
         "Als disjunktive Normalform hat er 1 Term und 1 Literal, das Minimum 1 Term und 1 Literal.\n"
         "Er ist minimal."},
        {"1-0-", "a*b", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion (auf freien Zeilen ist jeder Wert erlaubt), aber nicht minimal: 2 "
         "Literale statt 1.\n"
         "Gelesen als: Q = a*b\n"
         "Als disjunktive Normalform hat er 1 Term und 2 Literale, das Minimum 1 Term und 1 Literal.\n"
         "Er ist nicht minimal.\n"
         "Der Term a*b ist kein Primterm."},
        {"1-0-", "1", Form::Dnf,
         "Ihr Ausdruck ist nicht gleich der Funktion.\n"
         "Gelesen als: Q = 1\n"
         "Zeile 2 (Ab): Ihr Ausdruck ergibt 1, die Funktion 0."},
        // Equal, but neither form: no minimality verdict.
        {kExample, "a*(b+B*c) + B*c", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion; ob er minimal ist, wird nicht beurteilt.\n"
         "Gelesen als: Q = (a*(b+(B*c)))+(B*c)\n"
         "Er ist weder eine disjunktive noch eine konjunktive Normalform; ob er minimal ist, wird nicht beurteilt."},
        // The learners' notations, and the line that shows how the text was read.
        {kExample, "a'b' + Bc'", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = (a*b)+(B*c)\n"
         "Als disjunktive Normalform hat er 2 Terme und 4 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist minimal."},
        {kExample, "(!b ∨ ¬c) ∧ (a' | b)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion und minimal.\n"
         "Gelesen als: Q = (b+c)*(a+B)\n"
         "Als konjunktive Normalform hat er 2 Terme und 4 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist minimal."},
        // "ab" meant as A and B reads in the report's notation as a*b; the reading shows why.
        {"0001", "ab", Form::Dnf,
         "Ihr Ausdruck ist nicht gleich der Funktion.\n"
         "Gelesen als: Q = a*b\n"
         "Zeile 0 (ab): Ihr Ausdruck ergibt 1, die Funktion 0."},
        // Not minimal: which term or literal can go.
        {"11100111", "a*b+B*c+A*C+a*c", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 4 Terme statt 3.\n"
         "Gelesen als: Q = (a*b)+(B*c)+(A*C)+(a*c)\n"
         "Als disjunktive Normalform hat er 4 Terme und 8 Literale, das Minimum 3 Terme und 6 Literale.\n"
         "Er ist nicht minimal.\n"
         "Der Term a*c kann weg: die übrigen Terme decken die Funktion schon ab."},
        {kExample, "a*b + B*c + a*b", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 3 Terme statt 2.\n"
         "Gelesen als: Q = (a*b)+(B*c)+(a*b)\n"
         "Als disjunktive Normalform hat er 3 Terme und 6 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "Der Term a*b steht doppelt da; einmal genügt."},
        {kExample, "a*a*b + B*c", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 5 Literale statt 4.\n"
         "Gelesen als: Q = (a*a*b)+(B*c)\n"
         "Als disjunktive Normalform hat er 2 Terme und 5 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "Im Term a*a*b steht das Literal a doppelt; einmal genügt."},
        {kExample, "(b+c+c)*(a+B)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 5 Literale statt 4.\n"
         "Gelesen als: Q = (b+c+c)*(a+B)\n"
         "Als konjunktive Normalform hat er 2 Terme und 5 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "In der Klausel (b+c+c) steht das Literal c doppelt; einmal genügt."},
        {kExample, "(a+B)*(b+c)*(b+c)", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 3 Terme statt 2.\n"
         "Gelesen als: Q = (a+B)*(b+c)*(b+c)\n"
         "Als konjunktive Normalform hat er 3 Terme und 6 Literale, das Minimum 2 Terme und 4 Literale.\n"
         "Er ist nicht minimal.\n"
         "Die Klausel (b+c) steht doppelt da; einmal genügt."},
        // Every term prime and needed, yet another choice is smaller.
        {"11100111", "b*C + B*c + a*c + A*C", Form::Dnf,
         "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 4 Terme statt 3.\n"
         "Gelesen als: Q = (b*C)+(B*c)+(a*c)+(A*C)\n"
         "Als disjunktive Normalform hat er 4 Terme und 8 Literale, das Minimum 3 Terme und 6 Literale.\n"
         "Er ist nicht minimal.\n"
         "Jeder Term ist ein Primterm und keiner überflüssig; eine andere Auswahl kommt mit weniger aus."},
        // Bad text: the reader's message alone.
        {kExample, "a*b +", Form::Dnf, "Nach „+“ an Stelle 5 fehlt ein Operand."},
        {kExample, "a*D", Form::Dnf,
         "Die Variable D an Stelle 3 gibt es bei 3 Variablen nicht (nur A bis C und a bis c)."},
    };
    // Column and text go into the failure message because many rows share the same column, and a
    // failing row does not keep the later ones from being checked.
    for (const Row& row : rows)
        EXPECT_EQ(Verdict(row.column, row.text, row.preferred), row.lines) << row.column << " " << row.text;
}

// Reads the verdict before it becomes text, so that a wrong field can be told apart from a wrong
// sentence.
TEST(CheckExpression, FieldsOfTheVerdict)
{
    const TruthFunction f = Fn(kExample);
    // A*C adds rows 5 and 7 to the function's rows 0, 1, 2 and 6. The lower of the two must be
    // reported: at row 5 (AbC) the expression is 1 and the function 0.
    const CheckVerdict differs = CheckExpression(f, "a*b + B*c + A*C");
    EXPECT_FALSE(differs.error);
    EXPECT_FALSE(differs.equal);
    EXPECT_EQ(differs.first_difference, 5);
    EXPECT_EQ(differs.expression_value, 1);
    EXPECT_EQ(differs.function_value, 0);

    const CheckVerdict bad = CheckExpression(f, "a*b)");
    // Has to stop the test on failure, since the next line dereferences the optional error.
    ASSERT_TRUE(bad.error);
    // The position counts from zero here: the stray ')' of "a*b)" is at index 3. The messages
    // count from one, as in the table above, where the '+' of "a*b +" has index 4 and is reported
    // as "Stelle 5".
    EXPECT_EQ(bad.error->position, 3U);

    // a*c covers rows 0 and 2, which a*b and B*c cover already. It is still prime: without c it
    // would reach row 3, without a row 4, and the function is 0 on both. So the expression is
    // equal and not minimal, yet the list of non-prime terms has to stay empty.
    const CheckVerdict redundant = CheckExpression(f, "a*b + B*c + a*c");
    EXPECT_TRUE(redundant.equal);
    EXPECT_EQ(redundant.form, Form::Dnf);
    EXPECT_EQ(redundant.terms, 3);
    EXPECT_EQ(redundant.min_terms, 2);
    EXPECT_FALSE(redundant.minimal);
    EXPECT_TRUE(redundant.non_prime_terms.empty());  // every term prime, one too many
}

// A row is named by its number and then its letters, with the first variable as the most
// significant bit: 5 is 101 in binary, hence AbC. One and eight variables are the ends of the
// range.
TEST(RowName, AsTheTableNamesIt)
{
    EXPECT_EQ(RowName(5, 3), "5 (AbC)");
    EXPECT_EQ(RowName(0, 1), "0 (a)");
    EXPECT_EQ(RowName(255, 8), "255 (ABCDEFGH)");
}

// Against a cover the work limit left unproved, an answer as good is not
// called minimal, a worse one still is not minimal, and the minimum the
// caller hands in is the one graded against (not one found here).
TEST(CheckExpression, AnUnprovedMinimumIsNeverCalledTheMinimum)
{
    const TruthFunction f = Fn(kExample);
    for (const bool proved : {true, false}) {
        // Each pass takes the real minimum and overwrites only its proved flag, so both passes
        // grade against the same cover and a difference in the lines can come only from the flag.
        auto minimum = std::make_shared<ExactResult>(MinimiseExact(f, Form::Dnf));
        minimum->proved = proved;
        int asked = 0;
        // Counts its calls and ignores the form it is asked for. That fits here because both texts
        // below are sums of products and are graded as DNF.
        const MinimumOf minimumOf = [&](Form) {
            ++asked;
            return std::shared_ptr<const ExactResult>(minimum);
        };
        // The first text ties with the minimum of 2 terms and 4 literals, the second has one term
        // more. Only the tie changes its wording when the proof is missing: a worse answer is not
        // minimal in either case, because a better cover is at hand.
        struct Row {
            const char* text;
            const char* proved;    // the verdict's minimality lines against a proved minimum
            const char* unproved;  // and against the same cover unproved
            const char* first;     // the first line against the unproved cover
        } const rows[] = {
            {"a*b + B*c", "Er ist minimal.",
             "Er ist mindestens so gut wie die beste gefundene Lösung.\n"
             "Das Minimum ist nicht bewiesen: die Suche hat ihre Arbeitsgrenze erreicht.",
             "Ihr Ausdruck ist gleich der Funktion und mindestens so gut wie die beste gefundene Lösung."},
            {"a*b + B*c + a*c", "Er ist nicht minimal.",
             "Er ist nicht minimal.\n"
             "Das Minimum ist nicht bewiesen: die Suche hat ihre Arbeitsgrenze erreicht.",
             "Ihr Ausdruck ist gleich der Funktion, aber nicht minimal: 3 Terme statt 2."},
        };
        for (const Row& row : rows) {
            const std::vector<std::string> lines = VerdictLines(CheckExpression(f, row.text, Form::Dnf, minimumOf), f);
            ASSERT_GE(lines.size(), 4u) << row.text;
            // The expected first line is the one for an unproved minimum, so it is compared in
            // that pass only.
            if (!proved) {
                EXPECT_EQ(lines[0], row.first) << row.text;
            }
            std::string minimality = lines[3];
            if (lines.size() > 4 && lines[4].rfind("Das Minimum", 0) == 0)
                minimality += "\n" + lines[4];
            EXPECT_EQ(minimality, proved ? row.proved : row.unproved) << row.text;
        }
        // One call for each of the two texts. A checker that worked out its own minimum would
        // leave the count lower, and one that asked again for the same text would raise it.
        EXPECT_EQ(asked, 2);
    }
}

// A near-symmetric function with free rows whose minimum our own search once
// left unproved after a minute (so did the check of any cover of it): its
// minimal cover, typed back, is judged minimal against a proved minimum.
TEST(CheckExpression, CoverOfANearSymmetricFunctionIsJudgedAgainstAProvedMinimum)
{
    const TruthFunction f = Fn(kNearSymmetric2345Seed9);
    const ExactResult minimum = MinimiseExact(f, Form::Dnf, CoverOnly());
    // Without a proved minimum the comparisons below would have nothing firm to compare with, so
    // the test ends here.
    ASSERT_TRUE(minimum.proved);
    // No minimum is handed in this time, so the check has to come by a proved one itself, starting
    // from the function and the typed text. The cover is written out as a DNF, the form it was
    // minimised for.
    const CheckVerdict verdict = CheckExpression(f, CoverExpression(minimum.cover, f.n, Form::Dnf));
    EXPECT_TRUE(verdict.equal);
    EXPECT_TRUE(verdict.minimum_proved);
    EXPECT_TRUE(verdict.minimal);
    // Equal counts show that writing the cover as text and reading it back neither lost nor added
    // a term or literal.
    EXPECT_EQ(verdict.terms, minimum.terms);
    EXPECT_EQ(verdict.literals, minimum.literals);
}

}  // namespace termwerk::exact
