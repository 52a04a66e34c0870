/*
 * Typesets generated LaTeX with the installed TeX tools and looks for the expected words in the
 * text read back from the PDF. Both tests go the same way: skip if a tool is missing, build the
 * source, compile it, stop with the log if no PDF came out, search the text, then remove the
 * output. Headings, summaries and expressions pass through Squeezed just as the PDF text does, so
 * both sides are compared in the same form.
 */
#include <gtest/gtest.h>

#include "exact/expression.hpp"
#include "exercise/kv_tikz.hpp"
#include "exercise/worksheet.hpp"
#include "exercise/worksheet_latex.hpp"
#include "support/exact_builders.hpp"
#include "support/latex_run.hpp"

namespace termwerk::exercise {

using detail::SeriesCaption;

namespace {

bool HaveTex() { return FindProgram("pdflatex") && FindProgram("pdftotext") && FindProgram("pdfinfo"); }

}  // namespace

// Maps of every size with loops open at each edge, both corners and
// free cells, as a whole document: pdflatex takes them.
TEST(KvTikz, CompilesForEveryMapSize)
{
    if (!HaveTex())
        GTEST_SKIP() << "pdflatex, pdftotext or pdfinfo not installed";
    std::string body;
    // Columns of 4, 8, 16, 32 and 64 characters give two to six variables. The last is 64 ones
    // with positions 5 to 7 overwritten by 0-0, which keeps its length.
    const std::pair<std::string, std::vector<const char*>> maps[] = {
        {"0110", {"a*B", "A*b"}},
        {"1-100010", {"a*b", "B*c"}},
        {"1010010110100-0-", {"b*d", "B*D"}},
        {"11110000000000111111000000000011", {"b*c", "B*C*D"}},
        {std::string(64, '1').replace(5, 3, "0-0"), {"c*e", "A", "b*d*f"}},
    };
    for (const auto& [column, products] : maps) {
        const exact::TruthFunction f = Fn(column);
        std::vector<exact::Cube> loops;
        // Each product is read on its own, so terms[0] is the whole of it. A small letter stands
        // for 0: a*B with two variables is row 1.
        for (const char* product : products)
            loops.push_back(exact::ReadCover(product, f.n, exact::Form::Dnf)->terms[0]);
        // The blank lines end the paragraph, so the pictures don't share a line.
        body += KvTikzPicture(f, loops) + "\n\n" + KvTikzPicture(f, {}, TikzMapStyle{false, 0.6}) + "\n\n";
    }
    std::string log;
    const auto pdf = CompileLatex(TikzDocument(body), log);
    ASSERT_TRUE(pdf) << log;
    // The six-variable map names its axes.
    const std::string text = Squeezed(PdfText(*pdf));
    EXPECT_NE(text.find("ABC"), std::string::npos);
    EXPECT_NE(text.find("DEF"), std::string::npos);
    RemoveCompiled(*pdf);
}

// The worksheet: it compiles, holds every exercise twice (task and
// solution), how many minimal forms each has and every one printed.
TEST(WorksheetLatex, CompilesWithHeadingsAndMinimalForms)
{
    if (!HaveTex())
        GTEST_SKIP() << "pdflatex, pdftotext or pdfinfo not installed";
    const SeriesParams rows[] = {
        {4711, 4, 4, true, exact::Form::Dnf},
        {17, 3, 6, false, exact::Form::Knf},
        {3, 2, 2, false, exact::Form::Dnf},
    };
    for (const SeriesParams& params : rows) {
        SCOPED_TRACE(SeriesCaption(params));
        const Worksheet sheet = MakeWorksheet(params);
        std::string log;
        const auto pdf = CompileLatex(WorksheetLatex(sheet), log);
        ASSERT_TRUE(pdf) << log;
        const std::string text = Squeezed(PdfText(*pdf));
        EXPECT_NE(text.find(Squeezed(sheet.caption)), std::string::npos);
        EXPECT_NE(text.find("Lösungen"), std::string::npos);
        for (const WorksheetEntry& entry : sheet.entries) {
            const std::string heading = Squeezed(entry.heading);
            const std::size_t first = text.find(heading);
            EXPECT_NE(first, std::string::npos) << entry.heading;
            // Searching from first + 1 demands a second occurrence. If the first search failed,
            // npos + 1 wraps to 0 and this one fails too, without a crash.
            EXPECT_NE(text.find(heading, first + 1), std::string::npos) << entry.heading;
            EXPECT_NE(text.find(Squeezed(entry.summary)), std::string::npos) << entry.summary;
            // Holds just the printed forms, which can be fewer than the summary counts.
            for (const WorksheetSolution& solution : entry.solutions)
                EXPECT_NE(text.find(Squeezed(solution.expression)), std::string::npos) << solution.expression;
        }
        EXPECT_GE(PdfPages(*pdf), 2);
        RemoveCompiled(*pdf);
    }
}

}  // namespace termwerk::exercise
