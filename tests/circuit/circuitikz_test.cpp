// The circuitikz drawing compiled by pdflatex: every form, special
// characters in the names, constants, eight inputs with several outputs;
// the names must come out in the PDF's text. Skips without pdflatex.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuit/circuitikz.hpp"
#include "circuit/netlist.hpp"
#include "support/exact_builders.hpp"
#include "support/latex_run.hpp"

using namespace termwerk::circuit;

namespace {

std::vector<std::string> Letters(int n)
{
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k)
        names.emplace_back(1, static_cast<char>('A' + k));
    return names;
}

}  // namespace

TEST(CircuitLatex, LatexTextEscapesTheSpecialCharacters)
{
    const struct {
        const char* name;
        const char* text;
    } rows[] = {
        {"c_in", "c\\_in"},
        {"50%", "50\\%"},
        {"a&b", "a\\&b"},
        {"{x}", "\\{x\\}"},
        {"#1", "\\#1"},
        {"$", "\\$"},
        {"a^b~c", "a\\textasciicircum{}b\\textasciitilde{}c"},
        {"x\\y", "x\\textbackslash{}y"},
        {"in[0]", "in[0]"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LatexText(row.name), row.text) << row.name;
}

// One document per circuit: each is a page of its own size.
TEST(CircuitLatex, PdflatexCompilesEveryFormAndShowsTheNames)
{
    if (!termwerk::FindProgram("pdflatex"))
        GTEST_SKIP() << "pdflatex (Debian: texlive-latex-base, texlive-pictures) is not installed";
    const std::vector<std::string> odd_names = {"c_in", "50%", "a&b"};
    const struct {
        std::string label;
        Netlist netlist;
        std::vector<std::string> shown;  // names the PDF must show
    } rows[] = {
        {"UND-ODER, odd names",
         MinimumNetlist(odd_names, {{"s#1", termwerk::Fn("01101001")}, {"c{out}", termwerk::Fn("00010111")}},
                        {GateForm::AndOr, false}),
         // The default fonts draw "_" as a rule, which pdftotext passes over.
         {"cin", "50%", "a&b", "s#1", "c{out}"}},
        {"ODER-UND, negated inputs, a constant",
         MinimumNetlist(Letters(3), {{"Q", termwerk::Fn("11101000")}, {"Null", termwerk::Fn("00000000")}},
                        {GateForm::OrAnd, true}),
         {"A", "B", "C", "Q", "Null"}},
        {"NAND-NAND, eight inputs",
         MinimumNetlist(Letters(8),
                        {{"Q1", termwerk::RandomFunction(8, 5, 0.1)}, {"Q2", termwerk::RandomFunction(8, 6, 0.1)}},
                        {GateForm::NandNand, false}),
         {"H", "Q1", "Q2"}},
        {"NOR-NOR, one literal",
         MinimumNetlist(Letters(2), {{"Q", termwerk::Fn("0011")}}, {GateForm::NorNor, false}),
         {"A", "B", "Q"}},
    };
    for (const auto& row : rows) {
        std::string log;
        const auto pdf = termwerk::CompileLatex(CircuitikzDocument(row.netlist), log);
        ASSERT_TRUE(pdf) << row.label << "\n" << log;
        const std::string text = termwerk::Squeezed(termwerk::PdfText(*pdf));
        for (const std::string& name : row.shown)
            EXPECT_NE(text.find(name), std::string::npos) << row.label << ": " << name << " not in\n" << text;
        EXPECT_EQ(termwerk::PdfPages(*pdf), 1) << row.label;
        termwerk::RemoveCompiled(*pdf);
    }
}
