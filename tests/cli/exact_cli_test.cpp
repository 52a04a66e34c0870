/*
 * Checks the exact minimiser as seen from the command line: the headings and covers of --exact,
 * the verdicts and hazard lists of --check, free rows, and the option combinations that are
 * refused. Most tests are tables of arguments run through Invoke and compared with stdout, stderr
 * and status. Two go below that level: one formats hand-built results with ExactHeading, to reach
 * states that are hard to provoke by a call, and the last computes a cover with the library and
 * feeds it back as text to --check.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.hpp"
#include "cli/exact_output.hpp"
#include "exact/text.hpp"
#include "support/cli_run.hpp"

namespace termwerk::cli {

using detail::ExactHeading;

namespace {

// Joins the arguments, each followed by a space, to label a failed table row.
std::string Call(const std::vector<std::string>& args)
{
    std::string call;
    for (const std::string& arg : args)
        call += arg + ' ';
    return call;
}

}  // namespace

// Compares the whole of stdout. The counts follow from the expression: (a*b)+(B*c) is 2 terms and
// 4 literals. The constants are the edge cases. As a DNF, 0 is the empty sum with 0 terms and 1 is
// one term without literals; the KNF mirrors this, so 0 is one clause without literals and 1 has
// no clause. The words Term, Literal and Lösung must switch to the singular at a count of 1.
TEST(CliExact, HeadingAndExpression)
{
    // The hazard rows work like this: B*c covers rows 2 and 6, A*C covers 5 and 7. Rows 6 and 7
    // differ only in C and share neither term, so A*B has to join them. In the KNF the 0-rows 0
    // and 1 are the pair that needs (A+B). When row 6 is free, the pair 6 and 7 no longer counts,
    // and two terms are enough.
    struct Case {
        std::vector<std::string> args;
        const char* out;
    } const cases[] = {
        {{"--vars", "3", "--ones", "0,1,2,6", "--exact", "--knf"},
         "Minimale disjunktive Normalform (2 Terme, 4 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = (a*b)+(B*c)\n"
         "Minimale konjunktive Normalform (2 Terme, 4 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = (b+c)*(a+B)\n"},
        // The cyclic chart: two minimal solutions, each written with --all.
        {{"--column", "11100111", "--exact", "--all"},
         "Minimale disjunktive Normalform (3 Terme, 6 Literale, bewiesen minimal, 2 Lösungen):\n"
         "Q = (a*b)+(B*c)+(A*C)\n"
         "Q = (a*c)+(b*C)+(A*B)\n"},
        {{"--column", "01", "--exact", "--knf"},
         "Minimale disjunktive Normalform (1 Term, 1 Literal, bewiesen minimal, 1 Lösung):\n"
         "Q = A\n"
         "Minimale konjunktive Normalform (1 Term, 1 Literal, bewiesen minimal, 1 Lösung):\n"
         "Q = A\n"},
        {{"--column", "0000", "--exact", "--knf"},
         "Minimale disjunktive Normalform (0 Terme, 0 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = 0\n"
         "Minimale konjunktive Normalform (1 Term, 0 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = 0\n"},
        {{"--column", "1111", "--exact", "--knf"},
         "Minimale disjunktive Normalform (1 Term, 0 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = 1\n"
         "Minimale konjunktive Normalform (0 Terme, 0 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = 1\n"},
        // Free rows, as a list and in the column.
        {{"--vars", "3", "--ones", "0,1", "--dc", "2,3", "--exact"},
         "Minimale disjunktive Normalform (1 Term, 1 Literal, bewiesen minimal, 1 Lösung):\n"
         "Q = a\n"},
        {{"--column", "11--0000", "--exact"},
         "Minimale disjunktive Normalform (1 Term, 1 Literal, bewiesen minimal, 1 Lösung):\n"
         "Q = a\n"},
        // x1x3 + x2¬x3 needs the consensus term x1x2 (A*B); its KNF the
        // clause (A+B).
        {{"--vars", "3", "--ones", "2,5,6,7", "--exact", "--hasardfrei", "--knf"},
         "Minimale hasardfreie disjunktive Normalform (3 Terme, 6 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = (B*c)+(A*C)+(A*B)\n"
         "Minimale hasardfreie konjunktive Normalform (3 Terme, 6 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = (A+B)*(B+C)*(A+c)\n"},
        // The free row 6 leaves no pair of cared 1-rows apart.
        {{"--vars", "3", "--ones", "2,5,7", "--dc", "6", "--exact", "--hasardfrei"},
         "Minimale hasardfreie disjunktive Normalform (2 Terme, 4 Literale, bewiesen minimal, 1 Lösung):\n"
         "Q = (B*c)+(A*C)\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        EXPECT_EQ(outcome.status, kCliOk) << Call(c.args);
        EXPECT_EQ(outcome.out, c.out) << Call(c.args);
        EXPECT_EQ(outcome.err, "") << Call(c.args);
    }
}

// Uses a function of eight variables with far too many minimal covers to list, so that both the
// count in the heading and the list of --all run into the limit of 1000.
TEST(CliExact, ManySolutionsAndTheSymmetricFunction)
{
    std::string column;
    for (int v = 0; v < 256; ++v) {
        // The output depends just on how many bits of the row number are set: row 11 is 1011 with
        // three ones and gets 1, row 3 has two ones and gets 0.
        const int ones = __builtin_popcount(static_cast<unsigned>(v));
        column += ones == 1 || ones == 3 || ones == 4 || ones == 5 || ones == 7 ? '1' : '0';
    }
    const Outcome outcome = Invoke({"--column", column, "--exact"});
    EXPECT_EQ(outcome.status, kCliOk);
    // Compares the heading alone, because which of the many minimal covers follows is not fixed by
    // this test.
    EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')),
              "Minimale disjunktive Normalform (72 Terme, 464 Literale, bewiesen minimal, mehr als 1000 Lösungen):");
    const Outcome all = Invoke({"--column", column, "--exact", "--all"});
    int lines = 0;
    for (const char c : all.out)
        lines += c == '\n' ? 1 : 0;
    // The heading, the first 1000 covers, and the notice that the list stops there.
    EXPECT_EQ(lines, 1 + 1000 + 1);
    EXPECT_TRUE(all.out.ends_with("Die Liste ist unvollständig: es gibt mehr als 1000 minimale Lösungen.\n"));
}

// The status tells three results apart: an equal expression, one that differs (kCliNotEqual, a
// verdict printed on stdout), and a call that could not be judged (kCliBadInput, with the reason
// on stderr). In the free-row case 1-0-, the expression a is 1 on rows 0 and 1. It agrees on the
// fixed rows 0 and 2, and rows 1 and 3 may take any value. Positions in messages count from 1, so
// the + in a*b+ is at 4.
TEST(CliExact, CheckVerdictAndExitStatus)
{
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* out;  // first line of stdout
        const char* err;  // part of stderr
    } const cases[] = {
        {{"--column", "11100010", "--check", "Q = (a*b)+(B*c)"},
         kCliOk,
         "Ihr Ausdruck ist gleich der Funktion und minimal.",
         ""},
        {{"--column", "11100010", "--check", "a*b"}, kCliNotEqual, "Ihr Ausdruck ist nicht gleich der Funktion.", ""},
        {{"--column", "1-0-", "--check", "a"},
         kCliOk,
         "Ihr Ausdruck ist gleich der Funktion (auf freien Zeilen ist jeder Wert erlaubt) und minimal.",
         ""},
        {{"--column", "11100010", "--check", "a*b+"}, kCliBadInput, "", "Nach „+“ an Stelle 4 fehlt ein Operand."},
        {{"--column", "11100010", "--check", "a*D"}, kCliBadInput, "", "Die Variable D"},
        {{"--column", "1110001", "--check", "a"}, kCliBadInput, "", "nicht 7"},
        {{"--column", "11100010", "--check"}, kCliBadInput, "", "fehlt der Wert"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        EXPECT_EQ(outcome.status, c.status) << Call(c.args);
        // Without a newline find returns npos and substr takes the whole text, so stray output in
        // a bad-input case would still be noticed.
        EXPECT_EQ(outcome.out.substr(0, outcome.out.find('\n')), c.out) << Call(c.args);
        EXPECT_NE(outcome.err.find(c.err), std::string::npos) << Call(c.args) << "-> " << outcome.err;
    }
}

// --check says whether a typed cover has static hazards, and which.
TEST(CliExact, CheckNamesTheStaticHazards)
{
    // A hazard is a pair of rows that differ in one variable, have the same output and lie in no
    // common term or clause. B*c holds rows 2 and 6, A*C holds 5 and 7, so the step from 6 to 7 is
    // open until A*B is added. For the product (B+C)*(A+c) the 0-rows count instead: 0 and 4 in
    // one clause, 1 and 3 in the other, which leaves 0 to 1 open. In the last case A*b holds 4 and
    // 5 together, so that pair is missing from the list.
    struct Case {
        std::vector<std::string> args;
        const char* lines;  // the lines after the minimality verdict
    } const cases[] = {
        {{"--vars", "3", "--ones", "2,5,6,7", "--check", "B*c + A*C"},
         "Er hat 1 statischen 1-Hasard:\n"
         "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C\n"},
        {{"--vars", "3", "--ones", "2,5,6,7", "--check", "(B+C)*(A+c)"},
         "Er hat 1 statischen 0-Hasard:\n"
         "Hasard zwischen Zeile 0 (abc) und 1 (abC) bei Wechsel von C\n"},
        {{"--vars", "3", "--ones", "2,5,6,7", "--check", "B*c + A*C + A*B"}, "Er hat keinen statischen 1-Hasard.\n"},
        // Three terms over the four 1-rows of A: each pair across two terms.
        {{"--column", "00001111", "--check", "A*b + A*B*c + A*B*C"},
         "Er hat 3 statische 1-Hasards:\n"
         "Hasard zwischen Zeile 4 (Abc) und 6 (ABc) bei Wechsel von B\n"
         "Hasard zwischen Zeile 5 (AbC) und 7 (ABC) bei Wechsel von B\n"
         "Hasard zwischen Zeile 6 (ABc) und 7 (ABC) bei Wechsel von C\n"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        EXPECT_EQ(outcome.status, kCliOk) << Call(c.args);
        // Tests the end of stdout, since the equality and minimality verdicts come before these
        // lines.
        EXPECT_TRUE(outcome.out.ends_with(c.lines)) << Call(c.args) << "-> " << outcome.out;
    }
    // An expression that is no normal form is not judged.
    const Outcome other = Invoke({"--vars", "3", "--ones", "2,5,6,7", "--check", "B*(A+c) + A*C"});
    // B*(A+c) + A*C is 1 on rows 2, 5, 6 and 7 and so equals the function; the missing hazard
    // lines are due to its form and not to a failed comparison.
    EXPECT_EQ(other.out.find("Hasard"), std::string::npos) << other.out;
}

// Each option here is known, but the combination is refused, and nothing may reach stdout before
// that is found out. A row given both in --ones and --dc is an error and not resolved in favour of
// either list. Rows in --dc obey the same range as those in --ones: with two variables, 4 lies
// outside 0 to 3.
TEST(CliExact, OptionsThatDoNotFit)
{
    struct Case {
        std::vector<std::string> args;
        const char* says;
    } const cases[] = {
        {{"--column", "1-00"}, "Freie Zeilen (--dc oder - in --column) gibt es nur mit --exact oder --check."},
        {{"--vars", "2", "--ones", "0", "--dc", "1", "--knf"}, "Freie Zeilen"},
        {{"--vars", "2", "--ones", "0,1", "--dc", "1", "--exact"},
         "Die Zeile 1 hat den Ausgang 1 und ist zugleich frei"},
        {{"--vars", "2", "--ones", "0", "--dc", "4", "--exact"}, "Zeilenwert 4 liegt nicht zwischen 0 und 3"},
        {{"--vars", "2", "--ones", "0", "--dc", "1,", "--exact"}, "Leerer Eintrag in der Liste der freien Zeilen"},
        {{"--column", "1000", "--all"}, "--all gibt es nur zusammen mit --exact"},
        {{"--column", "1000", "--exact", "--check", "a"}, "entweder --exact oder --check"},
        {{"--column", "1000", "--exact=ja"}, "nimmt keinen Wert"},
        {{"--column", "1000", "--hasardfrei"}, "--hasardfrei gibt es nur zusammen mit --exact"},
        {{"--column", "1000", "--exact", "--all", "--hasardfrei"}, "entweder --all oder --hasardfrei"},
        {{"--column", "1000", "--exact", "--hasardfrei", "--write-pla", "-"},
         "--hasardfrei geht nicht zusammen mit --write-pla"},
        {{"--batch", "--exact", "--hasardfrei"}, "--batch geht nicht zusammen mit --hasardfrei"},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args);
        EXPECT_EQ(outcome.status, kCliBadInput) << Call(c.args);
        EXPECT_EQ(outcome.out, "") << Call(c.args);
        EXPECT_NE(outcome.err.find(c.says), std::string::npos) << Call(c.args) << "-> " << outcome.err;
    }
}

TEST(CliExact, HelpNamesEveryNewOptionWithAnExample)
{
    const Outcome outcome = Invoke({"--help"});
    // Searches for substrings, so the help may be laid out anew as long as these options and
    // example calls remain.
    for (const char* text :
         {"--exact", "--all", "--dc LISTE", "--check AUSDR", "termwerk-cli --column 11100111 --exact --all",
          "--dc 2,3 --exact", "--check 'Q = (a*b)+(B*c)'", "--hasardfrei", "--ones 2,5,6,7 --exact --hasardfrei"})
        EXPECT_NE(outcome.out.find(text), std::string::npos) << text;
}

// The heading for results the library can give, hand-made: proved or not,
// the count exact, above the limit, or cut off by the work limit.
TEST(CliExact, HeadingSaysWhatIsProvedAndCounted)
{
    // Fills in what the heading is built from and leaves the other fields of the result, such as
    // the cover, at their defaults.
    const auto result = [](bool proved, std::optional<exact::SolutionCount> solutions) {
        exact::ExactResult r;
        r.form = exact::Form::Dnf;
        r.terms = 52;
        r.literals = 331;
        r.proved = proved;
        r.solutions = solutions;
        return r;
    };
    const std::string head = "Minimale disjunktive Normalform (52 Terme, 331 Literale, ";
    // The expected texts show how a SolutionCount is read. {1, false, true} is a finished count,
    // {1000, true, true} has gone past the limit, and a false third value means the counting was
    // cut off. Then the number must not be printed, not even as 1 Lösung, since more may exist.
    // Without any count the heading leaves the subject out.
    const struct {
        exact::ExactResult r;
        std::string heading;
    } cases[] = {
        {result(true, exact::SolutionCount{1, false, true}), head + "bewiesen minimal, 1 Lösung):"},
        {result(true, exact::SolutionCount{1000, true, true}), head + "bewiesen minimal, mehr als 1000 Lösungen):"},
        {result(true, exact::SolutionCount{7, false, false}),
         head + "bewiesen minimal, Anzahl der Lösungen nicht ermittelt):"},
        {result(true, exact::SolutionCount{1, false, false}),
         head + "bewiesen minimal, Anzahl der Lösungen nicht ermittelt):"},
        {result(true, std::nullopt), head + "bewiesen minimal):"},
        {result(false, std::nullopt), head + "nicht als minimal bewiesen):"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExactHeading(c.r), c.heading);
    // The second argument asks for the hazard-free wording, which changes the name of the form and
    // nothing else.
    EXPECT_EQ(ExactHeading(result(false, std::nullopt), true),
              "Minimale hasardfreie disjunktive Normalform (52 Terme, 331 Literale, nicht als minimal bewiesen):");
}

namespace {

// The 1-rows as one hexadecimal number, bit v for row v.
std::string ColumnOfHex(const std::string& hex)
{
    // Starts with 256 zeros, the column of eight variables, so a shorter number leaves the high
    // rows at 0. The text may have at most 64 digits, because each digit sets four rows and the
    // index is not checked.
    std::string column(256, '0');
    for (std::size_t i = 0; i < hex.size(); ++i) {
        // Reads from the right, as the last digit holds the lowest rows. A final c is 12, binary
        // 1100, and sets rows 2 and 3 but not 0 and 1.
        const int digit = std::stoi(hex.substr(hex.size() - 1 - i, 1), nullptr, 16);
        for (int b = 0; b < 4; ++b)
            if ((digit >> b) & 1)
                column[4 * i + static_cast<std::size_t>(b)] = '1';
    }
    return column;
}

}  // namespace

// A function whose minimum has 52 terms; its count once read "mindestens 0
// Lösungen", --all printed only the heading, and --check called a 53-term
// answer minimal.
TEST(CliExact, FiftyTwoTermFunction)
{
    const std::string column = ColumnOfHex("a38d786fec397ec74cbd8bb7a68ac213b2368c3350dbb5e3c46f45db4984f27c");
    const Outcome exact = Invoke({"--column", column, "--exact"});
    EXPECT_EQ(exact.status, kCliOk);
    // Checks the number of terms but leaves the number of literals open.
    EXPECT_TRUE(exact.out.starts_with("Minimale disjunktive Normalform (52 Terme, ")) << exact.out;
    EXPECT_EQ(exact.out.find("mindestens 0"), std::string::npos) << exact.out;

    const Outcome all = Invoke({"--column", column, "--exact", "--all"});
    EXPECT_EQ(all.status, kCliOk);
    // The newline in front of Q demands at least one cover line below the heading.
    EXPECT_NE(all.out.find("\nQ = "), std::string::npos) << all.out;

    // The minimal cover and one prime more: equal to the function, 53 terms.
    const exact::TruthFunction f = *exact::FunctionFromColumn(column);
    const exact::ExactResult minimum = exact::MinimiseExact(f, exact::Form::Dnf);
    std::vector<exact::Cube> cover = minimum.cover;
    // Takes the first prime that the cover does not use yet. A prime of this function covers
    // 1-rows only, as the column has no free rows, so adding it cannot change the function.
    for (const exact::Cube& prime : minimum.primes)
        if (std::find(cover.begin(), cover.end(), prime) == cover.end()) {
            cover.push_back(prime);
            break;
        }
    // The new prime was appended at the end; sorting puts it in its place in the cover order.
    std::sort(cover.begin(), cover.end(), exact::CoverOrder);
    // Stops the test if no unused prime was found or the minimum is not 52, since the verdict
    // below would then be about a different expression.
    ASSERT_EQ(cover.size(), 53U);
    const Outcome check =
        Invoke({"--column", column, "--check", "Q = " + exact::CoverExpression(cover, 8, exact::Form::Dnf)});
    // A correct answer that is not minimal still counts as equal, so the status is kCliOk and the
    // shortfall is told in the text alone.
    EXPECT_EQ(check.status, kCliOk);
    EXPECT_NE(check.out.find("Er ist nicht minimal."), std::string::npos) << check.out;
    EXPECT_EQ(check.out.find("Er ist minimal."), std::string::npos) << check.out;
}

}  // namespace termwerk::cli
