// termwerk-cli --pla FILE --exact --gemeinsam: the outputs minimised together.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "cli/cli.hpp"
#include "exact/expression.hpp"
#include "pla/pla_reader.hpp"
#include "support/cli_run.hpp"

namespace termwerk::cli {

namespace {

// examples/bcd-7-segment.pla without its comments.
const std::string kSevenSegment =
    ".i 4\n.o 7\n.ilb A B C D\n.ob a b c d e f g\n.type fd\n"
    "0000 1111110\n0001 0110000\n0010 1101101\n0011 1111001\n0100 0110011\n"
    "0101 1011011\n0110 1011111\n0111 1110000\n1000 1111111\n1001 1111011\n"
    "1010 -------\n1011 -------\n1100 -------\n1101 -------\n1110 -------\n1111 -------\n.e\n";

// getline treats a final newline as the end of the last line, so no empty entry follows it; blank
// lines inside the text stay as empty strings and count towards the indexes the tests use.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Each printed expression read back (the one written under "Ausgang NAME:")
// is that output, free rows either way.
void ExpectOutputsPrinted(const pla::Pla& pla, const std::vector<std::string>& lines, std::size_t from,
                          exact::Form form)
{
    // Each output takes two lines, its heading and then its expression. With seven outputs from
    // index 2, the headings sit at 2, 4, ... 14 and the last expression at 15, so the list of
    // shared terms is expected at 16.
    for (std::size_t k = 0; k < pla.outputs.size(); ++k) {
        const std::size_t at = from + 2 * k;
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement. It has to come before the two index accesses below.
        ASSERT_LT(at + 1, lines.size());
        EXPECT_EQ(lines[at], "Ausgang " + pla.output_names[k] + ":");
        ASSERT_EQ(lines[at + 1].rfind("Q = ", 0), 0U) << lines[at + 1];
        const auto cover = exact::ReadCover(lines[at + 1].substr(4), pla.inputs, form);
        ASSERT_TRUE(cover) << lines[at + 1];
        // The union of the rows of all printed terms. The form goes into both the reading and
        // OnSet, so the same two subset checks serve the disjunctive and the conjunctive result.
        exact::RowSet rows;
        for (const exact::Cube& cube : cover->terms)
            rows |= cube.Rows(pla.inputs);
        const exact::TruthFunction& f = pla.outputs[k];
        const exact::RowSet on = f.OnSet(form) & exact::RowSet::All(f.n);
        // The two checks bound the printed rows from both sides: no required row may be missing,
        // and any additional row must be free. For segment a in the disjunctive form, 0000 must be
        // covered, 0001 must not be, and 1010 may go either way.
        EXPECT_TRUE(on.SubsetOf(rows)) << lines[at + 1];
        EXPECT_TRUE(rows.SubsetOf(on | f.free)) << lines[at + 1];
    }
}

TEST(CliShared, SevenSegmentDecoder)
{
    const Outcome outcome = Invoke({"--pla", "-", "--exact", "--gemeinsam", "--knf"}, kSevenSegment);
    ASSERT_EQ(outcome.status, kCliOk) << outcome.err;
    const std::vector<std::string> lines = Lines(outcome.out);
    // std::get throws if the reader returned anything but a table, so a broken input ends the test
    // here instead of comparing against nothing.
    const pla::Pla pla = std::get<pla::Pla>(pla::ReadPla(kSevenSegment));
    ASSERT_GE(lines.size(), 16U);
    EXPECT_EQ(lines[0], "Gemeinsame disjunktive Minimalform (9 Terme, 18 Literale, bewiesen minimal):");
    EXPECT_EQ(lines[1], "2 minimale Lösungen");
    ExpectOutputsPrinted(pla, lines, 2, exact::Form::Dnf);
    EXPECT_EQ(lines[16], "Gemeinsame Terme und die Ausgänge, die sie nutzen:");
    EXPECT_EQ(lines[17], "  (b*c): b c");
    // The list of shared terms has no fixed length here, so the conjunctive part is searched for
    // by the start of its heading. Without a match knf ends at lines.size(), which the assertion
    // after the loop catches before the index is used.
    std::size_t knf = 0;
    while (knf < lines.size() && lines[knf].rfind("Gemeinsame konjunktive", 0) != 0)
        ++knf;
    ASSERT_LT(knf, lines.size()) << outcome.out;
    EXPECT_EQ(lines[knf], "Gemeinsame konjunktive Minimalform (9 Terme, 25 Literale, bewiesen minimal):");
    // The expressions start two lines below the heading, as in the disjunctive part.
    ExpectOutputsPrinted(pla, lines, knf + 2, exact::Form::Knf);
}

TEST(CliShared, RefusedCombinations)
{
    struct Case {
        std::vector<std::string> args;
        // Null where only the status and the empty stdout are checked, as for the repeated option.
        const char* message;
    };
    // The option needs both partners: a case with only --pla or only --exact gets the same message
    // as one with neither. The conflicts with --all and --hasardfrei are tried with both partners
    // present, so that the other message is the one reported.
    const Case cases[] = {
        {{"--column", "0110", "--exact", "--gemeinsam"},
         "Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact."},
        {{"--pla", "-", "--gemeinsam"}, "Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact."},
        {{"--pla", "-", "--exact", "--gemeinsam", "--all"}, "Die Option --gemeinsam geht nicht zusammen mit --all."},
        {{"--pla", "-", "--exact", "--gemeinsam", "--hasardfrei"},
         "Die Option --gemeinsam geht nicht zusammen mit --hasardfrei."},
        {{"--pla", "-", "--gemeinsam", "--check", "a"},
         "Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact."},
        {{"--pla", "-", "--exact", "--gemeinsam", "--gemeinsam"}, nullptr},
        {{"--batch", "--exact", "--gemeinsam"}, "Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact."},
        {{"--arbeitsblatt", "-", "--gemeinsam"}, "Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact."},
    };
    for (const Case& c : cases) {
        const Outcome outcome = Invoke(c.args, kSevenSegment);
        EXPECT_EQ(outcome.status, kCliBadInput) << c.args.back();
        EXPECT_EQ(outcome.out, "");
        if (c.message != nullptr) {
            EXPECT_EQ(outcome.err, std::string("termwerk-cli: ") + c.message + "\n");
        }
    }
}

TEST(CliShared, MoreThan64OutputsAreRefused)
{
    // One output above the limit of 64. A single row is enough, since the refusal depends on the
    // declared width and not on how much of the table is filled.
    std::string pla = ".i 2\n.o 65\n";
    pla += "01 " + std::string(65, '1') + "\n.e\n";
    const Outcome outcome = Invoke({"--pla", "-", "--exact", "--gemeinsam"}, pla);
    EXPECT_EQ(outcome.status, kCliBadInput);
    EXPECT_EQ(outcome.err, "termwerk-cli: Mit --gemeinsam gehen höchstens 64 Ausgänge, die Datei hat 65.\n");
}

// The shared cover as a PLA file: read back, every output with its free
// rows, and one product line per distinct term of the heading.
TEST(CliShared, WrittenPlaReadsBackAsTheFile)
{
    const unsigned seed = 3208;
    // The standard fixes the number sequence of mt19937 for a given seed, so a failing trial can
    // be repeated on any platform. The remainder is taken directly because the results of the
    // standard distributions may differ between libraries.
    std::mt19937 rng(seed);
    for (int trial = 0; trial < 12; ++trial) {
        // n runs through 2 to 7 and k through 1 to 5. As 6 and 5 share no factor, the twelve
        // trials all have different shapes; trial 11, for example, has seven inputs and two
        // outputs.
        const int n = 2 + trial % 6;
        const int k = 1 + trial % 5;
        std::string text = ".i " + std::to_string(n) + "\n.o " + std::to_string(k) + "\n.type fd\n";
        for (int row = 0; row < (1 << n); ++row) {
            std::string inputs;
            // Highest bit first, so row 5 of three inputs is written as 101.
            for (int b = n - 1; b >= 0; --b)
                inputs += ((row >> b) & 1) != 0 ? '1' : '0';
            std::string outputs;
            // The zero stands twice among the four characters: about half the entries are 0, a
            // quarter 1 and a quarter free.
            for (int j = 0; j < k; ++j)
                outputs += "01-0"[rng() % 4];
            text += inputs + " " + outputs + "\n";
        }
        text += ".e\n";
        const Outcome written = Invoke({"--pla", "-", "--exact", "--gemeinsam", "--write-pla", "-"}, text);
        ASSERT_EQ(written.status, kCliOk) << written.err;
        const auto back = pla::ReadPla(written.out);
        ASSERT_TRUE(std::holds_alternative<pla::Pla>(back)) << written.out;
        const pla::Pla original = std::get<pla::Pla>(pla::ReadPla(text));
        // The functions are compared and not the texts, because the written file lists product
        // terms where the input lists single rows.
        EXPECT_EQ(std::get<pla::Pla>(back).outputs, original.outputs) << "seed " << seed << " trial " << trial;

        // A second run on the same text, without the PLA output, supplies the heading with the
        // term count. at(0) throws on empty output, so a failed run cannot lead to a read outside
        // the vector.
        const Outcome shown = Invoke({"--pla", "-", "--exact", "--gemeinsam"}, text);
        const std::string heading = Lines(shown.out).at(0);
        int products = 0;
        for (const std::string& line : Lines(written.out)) {
            // The search for a 1 starts at the space, so only the output columns count: a line
            // such as "11- 0-0" is no product of the cover, while "0-- 010" is one. Lines starting
            // with a dot are directives.
            const auto space = line.find(' ');
            if (!line.empty() && line[0] != '.' && space != std::string::npos &&
                line.find('1', space) != std::string::npos)
                ++products;
        }
        // German needs the singular for one term. The opening bracket belongs to the searched
        // text, so that 2 products do not match a heading with 12.
        const std::string terms = products == 1 ? "(1 Term, " : "(" + std::to_string(products) + " Terme, ";
        EXPECT_NE(heading.find(terms), std::string::npos) << heading << "\n" << written.out;
    }
}

}  // namespace

// With a circuit option the shared terms become shared gates: one AND gate
// per shared term of two or more literals, fewer than the outputs minimised
// one by one need, and stdout carries the circuit alone.
TEST(CliShared, SharedTermsBecomeSharedGates)
{
    // Counts the lines that begin with an AND gate; this relies on the writer putting each gate on
    // its own line, indented by two spaces.
    const auto andGates = [](const std::string& verilog) {
        int gates = 0;
        for (const std::string& line : Lines(verilog))
            gates += line.rfind("  and (", 0) == 0 ? 1 : 0;
        return gates;
    };
    const Outcome shared = Invoke({"--pla", "-", "--exact", "--gemeinsam", "--verilog", "-"}, kSevenSegment);
    // The same table with each output minimised alone, as the measure for the saving. Only the
    // comparison is tested, so this gate count may change as long as it stays above the shared
    // one.
    const Outcome separate = Invoke({"--pla", "-", "--exact", "--verilog", "-"}, kSevenSegment);
    ASSERT_EQ(shared.status, kCliOk) << shared.err;
    ASSERT_EQ(separate.status, kCliOk) << separate.err;
    EXPECT_EQ(shared.out.rfind("// UND-ODER:", 0), 0u) << shared.out;
    EXPECT_EQ(shared.out.find("Gemeinsame"), std::string::npos);
    EXPECT_EQ(andGates(shared.out), 8);  // the nine shared terms but the single literal A
    EXPECT_LT(andGates(shared.out), andGates(separate.out));
}

}  // namespace termwerk::cli
