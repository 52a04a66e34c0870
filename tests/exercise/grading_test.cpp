/*
 * Checks the feedback a learner gets on a Karnaugh map answer, drawn as loops of cells or typed as
 * an expression. A function is given as a column of 0, 1 and -, minimised by MinimumOf, and handed
 * with that result to GradeLoops or GradeExpression; the findings that come back are compared by
 * kind, by German sentence or by marked cells. Most sentences are compared word for word, so a
 * change of wording in the grader has to be made here too. The last test runs the other way: it
 * turns minimal covers into answers and expects them to be graded minimal.
 */
#include <gtest/gtest.h>

#include "exact/expression.hpp"
#include "exact/text.hpp"
#include "exercise/grading.hpp"
#include "support/exact_builders.hpp"

namespace termwerk::exercise {

namespace {

// The cells of one product in the report's notation ("c*e"), as a learner
// would loop them.
exact::RowSet Cells(int n, const char* product)
{
    // The product is read as a DNF term, so the cells are those where it is 1: "c*e" in six
    // variables leaves four variables open and gives 16 cells.
    const auto cover = exact::ReadCover(product, n, exact::Form::Dnf);
    // A mistyped product in a table throws here instead of having a wrong set of cells graded. The
    // test for a failed read has to come first, since there are no terms to count without a cover.
    if (!cover || cover->terms.size() != 1)
        throw std::invalid_argument(std::string("not one product: ") + product);
    return cover->terms[0].Rows(n);
}

// Cell numbers read the variables as binary digits with A highest: in three variables cell 6 is
// 110, written ABc in the sentences.
exact::RowSet Rows(std::initializer_list<int> rows)
{
    exact::RowSet set;
    for (const int v : rows)
        set.Set(v);
    return set;
}

std::string Sentences(const Grade& grade)
{
    std::string joined;
    // The line break goes before each sentence but the first, so the result has none at its end,
    // and a grade without findings gives an empty string.
    for (const Finding& finding : grade.findings)
        joined += (joined.empty() ? "" : "\n") + finding.sentence;
    return joined;
}

// The graders take this result as an argument next to the function and the form, so it must be
// made from the same two as the answer being graded.
exact::ExactResult MinimumOf(const exact::TruthFunction& f, exact::Form form)
{
    return exact::MinimiseExact(f, form, CoverOnly());
}

// Rows 0, 1, 2 and 6 of three variables: minimal DNF (a*b)+(B*c), both
// Kernprimimplikanten; minimal KNF (b+c)*(a+B), its loops B*C and A*b.
const std::string kExample = "11100010";
// Four variables with the corner block b*d and the block B*D that needs
// its two free cells 13 and 15.
const std::string kCornersFree = "1010010110100-0-";
// Five variables: b*c wraps round the left and right edge, B*C*D.
const std::string kFive = "11110000000000111111000000000011";
// Six variables: c*e lies in mirrored stripes and wraps top and bottom;
// row 63 alone.
std::string SixColumn()
{
    // The 16 cells of c*e have C and E at 0, cell 63 has both at 1, so 63 has no neighbour among
    // the ones. It needs a term of all six literals, which with the two of c*e makes the 8
    // literals in the expected sentences.
    exact::TruthFunction f;
    f.n = 6;
    f.ones = Cells(6, "c*e");
    f.ones.Set(63);
    return exact::ColumnText(f);
}

}  // namespace

// The order of the findings is part of what is checked: first those on single loops, in the order
// drawn, then the uncovered cells, then the missing essential prime implicants, and last, only for
// a correct cover, the verdict Minimal or NotMinimal.
TEST(GradeLoops, EveryMistakeKindNamed)
{
    // The order of `loops` matters, as the sentences number them from 1; `sentences` holds them
    // joined the way Sentences() does it.
    struct Row {
        std::string column;
        exact::Form form;
        std::vector<exact::RowSet> loops;
        std::vector<FindingKind> kinds;
        std::string sentences;
    };
    using K = FindingKind;
    const std::string six = SixColumn();
    // A block of 4 cells differs in 2 variables, but 0, 1, 2 and 6 (000, 001, 010, 110) differ in
    // 3. Where a loop can double two ways, the earlier variable is expected: cell 0 could grow
    // onto 2 (B) or 1 (C), and B is named; zero 7 could grow onto 3 (A) or 5 (B), and A is named.
    // An essential is reported missing when a loop covers it and more, as {0, 1, 2} does with a*b,
    // but not when a loop lies inside it, as {0} does, or b*c without cell 19.
    const Row rows[] = {
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1}), Rows({2, 6})},
         {K::Minimal},
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 4 Literalen."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1, 2}), Rows({2, 6})},
         {K::NotABlock, K::MissingEssential},
         "Schleife 1 ist kein Block: Sie umfasst 3 Felder, ein Block 1, 2, 4, 8, … benachbarte Felder.\n"
         "Der Kernprimimplikant (a*b) fehlt: Nur er überdeckt das Feld 1 (abC)."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1, 2, 6})},
         {K::NotABlock, K::MissingEssential, K::MissingEssential},
         "Schleife 1 ist kein Block: Ihre 4 Felder unterscheiden sich in 3 Variablen (A, B, C), die eines Blocks "
         "aus 4 Feldern nur in 2.\n"
         "Der Kernprimimplikant (a*b) fehlt: Nur er überdeckt das Feld 1 (abC).\n"
         "Der Kernprimimplikant (B*c) fehlt: Nur er überdeckt das Feld 6 (ABc)."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1, 4, 5}), Rows({2, 6})},
         {K::TakesOffCell, K::MissingEssential},
         "Schleife 1 (b) umfasst die Felder 4 (Abc) und 5 (AbC), die 0 sind; in der DNF umfassen Schleifen nur "
         "Einsen und freie Felder (–).\n"
         "Der Kernprimimplikant (a*b) fehlt: Nur er überdeckt das Feld 1 (abC)."},
        // Both ways of doubling: along the top (B) and down the side (C).
        {kExample,
         exact::Form::Dnf,
         {Rows({0}), Rows({1}), Rows({2, 6})},
         {K::NotPrime, K::NotPrime, K::NotMinimal},
         "Schleife 1 (a*b*c) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit B = 1 "
         "verdoppeln, zu (a*c).\n"
         "Schleife 2 (a*b*C) ist kein Primimplikant: Sie lässt sich senkrecht auf die Felder mit C = 0 "
         "verdoppeln, zu (a*b).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 8 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1}), Rows({0, 2}), Rows({2, 6})},
         {K::Redundant, K::NotMinimal},
         "Schleife 2 (a*c) ist überflüssig: Die anderen Schleifen überdecken schon alle ihre Einsen.\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 6 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1}), Rows({2, 6}), Rows({0, 1})},
         {K::Redundant, K::NotMinimal},
         "Schleife 3 (a*b) ist dieselbe wie Schleife 1 (a*b).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 6 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample,
         exact::Form::Dnf,
         {Rows({0, 1})},
         {K::Uncovered, K::MissingEssential},
         "Die Einsen in den Feldern 2 (aBc) und 6 (ABc) liegen in keiner Schleife.\n"
         "Der Kernprimimplikant (B*c) fehlt: Nur er überdeckt das Feld 6 (ABc)."},
        {kExample,
         exact::Form::Dnf,
         {},
         {K::Uncovered, K::MissingEssential, K::MissingEssential},
         "Die Einsen in den Feldern 0 (abc), 1 (abC), 2 (aBc) und 6 (ABc) liegen in keiner Schleife.\n"
         "Der Kernprimimplikant (a*b) fehlt: Nur er überdeckt das Feld 1 (abC).\n"
         "Der Kernprimimplikant (B*c) fehlt: Nur er überdeckt das Feld 6 (ABc)."},
        // The KNF loops the zeros; its terms are written as clauses.
        {kExample,
         exact::Form::Knf,
         {Rows({3, 7}), Rows({4, 5})},
         {K::Minimal},
         "Richtig: Ihre Überdeckung ist eine konjunktive Minimalform mit 2 Termen und 4 Literalen."},
        {kExample,
         exact::Form::Knf,
         {Rows({3, 7}), Rows({4, 5, 6, 7})},
         {K::TakesOffCell, K::MissingEssential},
         "Schleife 2 (a) umfasst das Feld 6 (ABc), das 1 ist; in der KNF umfassen Schleifen nur Nullen und freie "
         "Felder (–).\n"
         "Der Kernprimimplikant (a+B) fehlt: Nur er überdeckt das Feld 4 (Abc)."},
        {kExample,
         exact::Form::Knf,
         {Rows({3}), Rows({7}), Rows({4, 5})},
         {K::NotPrime, K::NotPrime, K::NotMinimal},
         "Schleife 1 (A+b+c) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit A = 1 "
         "verdoppeln, zu (b+c).\n"
         "Schleife 2 (a+b+c) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit A = 0 "
         "verdoppeln, zu (b+c).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 8 Literalen, die konjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample,
         exact::Form::Knf,
         {Rows({4, 5})},
         {K::Uncovered, K::MissingEssential},
         "Die Nullen in den Feldern 3 (aBC) und 7 (ABC) liegen in keiner Schleife.\n"
         "Der Kernprimimplikant (b+c) fehlt: Nur er überdeckt das Feld 3 (aBC)."},
        // Four variables: the four corners are one block; free cells may be
        // looped, and a loop that leaves them out can be doubled onto them.
        {kCornersFree,
         exact::Form::Dnf,
         {Rows({0, 2, 8, 10}), Rows({5, 7, 13, 15})},
         {K::Minimal},
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 4 Literalen."},
        {kCornersFree,
         exact::Form::Dnf,
         {Rows({0, 2, 8, 10}), Rows({5, 7})},
         {K::NotPrime, K::NotMinimal},
         "Schleife 2 (a*B*D) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit A = 1 "
         "verdoppeln, zu (B*D).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 2 Terme mit 5 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kCornersFree,
         exact::Form::Dnf,
         {Rows({0, 2}), Rows({8, 10}), Rows({5, 7, 13, 15})},
         {K::NotPrime, K::NotPrime, K::NotMinimal},
         "Schleife 1 (a*b*d) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit A = 1 "
         "verdoppeln, zu (b*d).\n"
         "Schleife 2 (A*b*d) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit A = 0 "
         "verdoppeln, zu (b*d).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 8 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        // Five variables: b*c across the left and right edge.
        {kFive,
         exact::Form::Dnf,
         {Cells(5, "b*c"), Cells(5, "B*C*D")},
         {K::Minimal},
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 5 Literalen."},
        {kFive,
         exact::Form::Dnf,
         {Cells(5, "b*c") - Rows({19}), Cells(5, "B*C*D")},
         {K::NotABlock, K::Uncovered},
         "Schleife 1 ist kein Block: Sie umfasst 7 Felder, ein Block 1, 2, 4, 8, … benachbarte Felder.\n"
         "Die Eins in Feld 19 (AbcDE) liegt in keiner Schleife."},
        // Six variables: c*e in stripes, wrapping top and bottom; one stripe
        // pair alone doubles onto the other.
        {six,
         exact::Form::Dnf,
         {Cells(6, "c*e"), Rows({63})},
         {K::Minimal},
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 8 Literalen."},
        {six,
         exact::Form::Dnf,
         {Cells(6, "B*c*e"), Cells(6, "b*c*e"), Rows({63})},
         {K::NotPrime, K::NotPrime, K::NotMinimal},
         "Schleife 1 (B*c*e) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit B = 0 "
         "verdoppeln, zu (c*e).\n"
         "Schleife 2 (b*c*e) ist kein Primimplikant: Sie lässt sich waagrecht auf die Felder mit B = 1 "
         "verdoppeln, zu (c*e).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 12 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 8 Literalen."},
        {six,
         exact::Form::Dnf,
         {Cells(6, "c*e")},
         {K::Uncovered, K::MissingEssential},
         "Die Eins in Feld 63 (ABCDEF) liegt in keiner Schleife.\n"
         "Der Kernprimimplikant (A*B*C*D*E*F) fehlt: Nur er überdeckt das Feld 63 (ABCDEF)."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column + (row.form == exact::Form::Dnf ? " DNF" : " KNF"));
        const exact::TruthFunction f = Fn(row.column);
        // Cells of a faulty loop still count as looped: {0, 1, 2} is no block, yet the expected
        // findings do not list 0 and 1 as uncovered.
        const Grade grade = GradeLoops(f, row.form, row.loops, MinimumOf(f, row.form));
        std::vector<FindingKind> kinds;
        for (const Finding& finding : grade.findings)
            kinds.push_back(finding.kind);
        // Neither this check nor the next stops the test, so a wrong kind is shown together with
        // the wording that came with it.
        EXPECT_EQ(kinds, row.kinds);
        EXPECT_EQ(Sentences(grade), row.sentences);
        // The verdict, where there is one, is the last finding. The list can be empty here even
        // though no row expects that, because the checks above go on after a failure, and back()
        // on an empty vector is undefined.
        const bool minimal = !kinds.empty() && kinds.back() == K::Minimal;
        EXPECT_EQ(grade.minimal, minimal);
        // A cover may have too many terms or literals and still be one, so NotMinimal counts too.
        // Reaching all the ones is not enough: {0, 1, 4, 5} with {2, 6} does so, but takes the
        // zeros 4 and 5 and must not be graded as a cover.
        EXPECT_EQ(grade.cover, minimal || (!kinds.empty() && kinds.back() == K::NotMinimal));
    }
}

// The cells a finding marks on the map: the wrong cells, the doubling, the
// uncovered cells, the missing block.
TEST(GradeLoops, FindingsMarkTheirCells)
{
    const exact::TruthFunction f = Fn(kExample);
    const exact::ExactResult minimum = MinimumOf(f, exact::Form::Dnf);
    // `loop` counts from 0, unlike the sentences, and is -1 for a finding that belongs to no loop.
    // NotPrime marks only the cells to be added: {2} doubles onto 6 when A turns to 1, so 6 alone
    // is expected. The last two rows mark the same cells for different reasons: 2 and 6 are the
    // ones left over, and they are also the whole missing block B*c.
    struct Row {
        std::vector<exact::RowSet> loops;
        FindingKind kind;
        int loop;
        exact::RowSet cells;
    } const rows[] = {
        {{Rows({0, 1, 4, 5})}, FindingKind::TakesOffCell, 0, Rows({4, 5})},
        {{Rows({0, 1}), Rows({2})}, FindingKind::NotPrime, 1, Rows({6})},
        {{Rows({0, 1})}, FindingKind::Uncovered, -1, Rows({2, 6})},
        {{Rows({0, 1})}, FindingKind::MissingEssential, -1, Rows({2, 6})},
    };
    for (const Row& row : rows) {
        const Grade grade = GradeLoops(f, exact::Form::Dnf, row.loops, minimum);
        // One answer can have several findings, as {0, 1} has both Uncovered and MissingEssential,
        // so the row's kind picks the one to look at.
        const auto found = std::find_if(grade.findings.begin(), grade.findings.end(),
                                        [&](const Finding& x) { return x.kind == row.kind; });
        // Has to stop the test, since the checks below dereference the iterator.
        ASSERT_NE(found, grade.findings.end());
        EXPECT_EQ(found->loop, row.loop);
        EXPECT_EQ(found->cells, row.cells);
    }
}

// Typed terms get the same findings as loops, but worded for terms ("Term 1", "Er", "in keinem
// Term") and numbered in the order typed. The form asked for decides first: (b+c)*(a+B) is minimal
// as a KNF, while as an answer to a DNF question it gets one sentence about the form and nothing
// about its terms.
TEST(GradeExpression, TypedAnswers)
{
    struct Row {
        std::string column;
        exact::Form form;
        const char* text;
        std::string sentences;
    } const rows[] = {
        {kExample, exact::Form::Dnf, "Q = (a*b)+(B*c)",
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 4 Literalen."},
        // The learners' notation: a' is NOT a, juxtaposition is AND.
        {kExample, exact::Form::Dnf, "a'b' + b c'",
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 4 Literalen."},
        {kExample, exact::Form::Dnf, "a*b*c + a*b*C + B*c",
         "Term 1 (a*b*c) ist kein Primimplikant: Er lässt sich waagrecht auf die Felder mit B = 1 verdoppeln, zu "
         "(a*c).\n"
         "Term 2 (a*b*C) ist kein Primimplikant: Er lässt sich senkrecht auf die Felder mit C = 0 verdoppeln, zu "
         "(a*b).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 8 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample, exact::Form::Dnf, "a + B*c",
         "Term 1 (a) umfasst das Feld 3 (aBC), das 0 ist; in der DNF umfassen Terme nur Einsen und freie "
         "Felder (–).\n"
         "Der Kernprimimplikant (a*b) fehlt: Nur er überdeckt das Feld 1 (abC)."},
        {kExample, exact::Form::Dnf, "a*b + a*b + B*c",
         "Term 2 (a*b) ist derselbe wie Term 1 (a*b).\n"
         "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat 3 Terme mit 6 Literalen, die disjunktive "
         "Minimalform 2 Terme mit 4 Literalen."},
        {kExample, exact::Form::Dnf, "a*b",
         "Die Einsen in den Feldern 2 (aBc) und 6 (ABc) liegen in keinem Term.\n"
         "Der Kernprimimplikant (B*c) fehlt: Nur er überdeckt das Feld 6 (ABc)."},
        {kExample, exact::Form::Dnf, "(b+c)*(a+B)",
         "Ihr Ausdruck ist keine disjunktive Normalform; gefragt ist die disjunktive Minimalform."},
        {kExample, exact::Form::Knf, "(b+c)*(a+B)",
         "Richtig: Ihre Überdeckung ist eine konjunktive Minimalform mit 2 Termen und 4 Literalen."},
        {kCornersFree, exact::Form::Dnf, "b*d + B*D",
         "Richtig: Ihre Überdeckung ist eine disjunktive Minimalform mit 2 Termen und 4 Literalen."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const exact::TruthFunction f = Fn(row.column);
        EXPECT_EQ(Sentences(GradeExpression(f, row.form, row.text, MinimumOf(f, row.form))), row.sentences);
    }
}

// Text that cannot be read ends the grading: no uncovered cells or missing essentials are reported
// on top, although nothing of the function is covered.
TEST(GradeExpression, UnreadableTextIsOneFinding)
{
    const exact::TruthFunction f = Fn(kExample);
    const Grade grade = GradeExpression(f, exact::Form::Dnf, "a*%", MinimumOf(f, exact::Form::Dnf));
    // Stops the test on any other count, as the lines below index the first finding.
    ASSERT_EQ(grade.findings.size(), 1U);
    EXPECT_EQ(grade.findings[0].kind, FindingKind::BadText);
    // Only the presence of a sentence is checked, so the wording for unreadable text can change
    // without touching this test.
    EXPECT_FALSE(grade.findings[0].sentence.empty());
    EXPECT_FALSE(grade.cover);
}

// Any of the minimal solutions counts, drawn as loops or typed, for
// functions with several: cyclic ones, free rows, both forms, 4 to 6
// variables.
TEST(GradeLoops, EveryMinimalSolutionAccepted)
{
    // In 11100111 the ones 0, 1, 5, 7, 6, 2 form a ring whose neighbours differ in one variable,
    // so every second pair covers it: {0, 1}, {5, 7}, {2, 6} or {1, 5}, {6, 7}, {0, 2}. Its zeros
    // 3 (011) and 4 (100) differ in all three variables, which leaves the KNF a single solution.
    // The random functions are turned into columns so that they fit the same table and a failure
    // prints the function itself.
    struct Row {
        std::string column;
        exact::Form form;
        int atLeast;  // minimal solutions the function has at least
    } const rows[] = {
        {"11100111", exact::Form::Dnf, 2},
        {"11100111", exact::Form::Knf, 1},
        {"1-1001-11--01110", exact::Form::Dnf, 2},
        {exact::ColumnText(RandomFunction(4, 7, 0.2)), exact::Form::Knf, 1},
        {exact::ColumnText(RandomFunction(5, 11, 0.1)), exact::Form::Dnf, 2},
        {exact::ColumnText(RandomFunction(6, 3, 0.1)), exact::Form::Dnf, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.column);
        const exact::TruthFunction f = Fn(row.column);
        const exact::ExactResult minimum = MinimumOf(f, row.form);
        const exact::MinimalCovers covers = exact::MinimalSolutions(minimum, 200);
        // Keeps the loop below from passing without having graded anything, or with one cover
        // where the row is there for its several.
        EXPECT_GE(static_cast<int>(covers.covers.size()), row.atLeast);
        for (const auto& cover : covers.covers) {
            // A cube's rows are the cells of its loop, free ones included; for the KNF these are
            // rows where the clause is 0, so the same step gives loops round the zeros.
            std::vector<exact::RowSet> loops;
            for (const exact::Cube& cube : cover)
                loops.push_back(cube.Rows(f.n));
            const Grade drawn = GradeLoops(f, row.form, loops, minimum);
            EXPECT_TRUE(drawn.minimal) << Sentences(drawn);
            // The cover is written in the row's form and read back by the grader, so this also
            // fails when the written notation and the one the grader reads drift apart.
            const Grade typed = GradeExpression(f, row.form, exact::CoverExpression(cover, f.n, row.form), minimum);
            EXPECT_TRUE(typed.minimal) << Sentences(typed);
        }
    }
}

}  // namespace termwerk::exercise
