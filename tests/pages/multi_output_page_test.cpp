// The page "Mehrere Ausgänge" without Qt: its examples, the table's sizes,
// the table to and from a PLA file, and what it shows of a shared minimum.

#include <gtest/gtest.h>

#include <set>

#include "exact/text.hpp"
#include "pages/multi_output_page.hpp"
#include "pages/window_file.hpp"
#include "pla/pla_reader.hpp"

namespace termwerk::pages {

using namespace termwerk::pages;

namespace {

// Returns a reference into the list of examples, which callers keep using, so that list must
// outlive the call. An unknown file name throws and so fails the test with the name in the
// message.
const MultiExample& Example(const std::string& file)
{
    for (const MultiExample& example : MultiExamples())
        if (example.file == file)
            return example;
    throw std::logic_error("no example " + file);
}

// The rows a cover of `form` covers.
exact::RowSet Covered(const std::vector<exact::Cube>& cover, int n)
{
    // Starts empty and takes the union, so overlapping cubes do no harm and an empty cover covers
    // no row.
    exact::RowSet rows;
    for (const exact::Cube& cube : cover)
        rows = rows | cube.Rows(n);
    return rows;
}

}  // namespace

TEST(MultiExamples, AreTheFilesInExamples)
{
    struct Case {
        const char* file;
        int inputs;
        std::vector<std::string> outputs;
        const char* first_column;
    };
    // Compared by index, so the order here must be that of MultiExamples(). Only the first
    // output's column is spelled out: for the decoder, rows 0 to 9 have fixed values and rows 10
    // to 15 are free, written '-'.
    const Case cases[] = {
        {"bcd-7-segment.pla", 4, {"a", "b", "c", "d", "e", "f", "g"}, "1011011111------"},
        {"volladdierer.pla", 3, {"S", "Co"}, "01101001"},
        {"vergleicher-2bit.pla", 4, {"gr", "gl", "kl"}, "0000100011001110"},
    };
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(MultiExamples().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const MultiExample& example = MultiExamples()[i];
        EXPECT_EQ(example.file, c.file);
        EXPECT_EQ(example.table.Inputs(), c.inputs) << c.file;
        EXPECT_EQ(example.table.output_names, c.outputs) << c.file;
        EXPECT_EQ(exact::ColumnText(example.table.outputs.at(0)), c.first_column) << c.file;
    }
}

// The comparator's file against the comparison itself, row by row.
TEST(MultiExamples, ComparatorCompares)
{
    const MultiTable& table = Example("vergleicher-2bit.pla").table;
    for (int row = 0; row < 16; ++row) {
        // The upper two bits of the row are a and the lower two are b: row 6 = 0110 has a = 1 and
        // b = 2, so only the third output is 1.
        const int a = row >> 2;
        const int b = row & 3;
        EXPECT_EQ(table.outputs[0].ones.Test(row), a > b) << row;
        EXPECT_EQ(table.outputs[1].ones.Test(row), a == b) << row;
        EXPECT_EQ(table.outputs[2].ones.Test(row), a < b) << row;
    }
}

TEST(MultiTableSize, ColumnsAndRowsStayWhereTheyFit)
{
    MultiTable table = EmptyTable(3, 2);
    EXPECT_EQ(table.output_names, (std::vector<std::string>{"Q1", "Q2"}));
    // A column with a 0, a 1 and a free row, so that a resize which loses any of the three shows
    // up.
    table.outputs[1] = *exact::FunctionFromColumn("0110-001");
    // Q3 is the name a third column would get by its position, which forces the new column to look
    // for another one.
    table.output_names = {"x", "Q3"};

    struct Case {
        int inputs;
        int outputs;
        std::vector<std::string> names;
        std::string second_column;  // empty: no second column
    };
    const Case cases[] = {
        {3, 3, {"x", "Q3", "Q1"}, "0110-001"},  // the new column skips the name in use
        {3, 1, {"x"}, ""},
        {2, 2, {"x", "Q3"}, "0000"},  // other rows: they start at 0
        {3, 4, {"x", "Q3", "Q1", "Q2"}, "0110-001"},
    };
    // Each case resizes the same starting table, not the result of the case before. Columns are
    // dropped from the right, and names survive even when a new input count resets the rows.
    for (const Case& c : cases) {
        const MultiTable resized = ResizedTable(table, c.inputs, c.outputs);
        EXPECT_EQ(resized.output_names, c.names) << c.inputs << " " << c.outputs;
        EXPECT_EQ(resized.Inputs(), c.inputs);
        ASSERT_EQ(resized.Outputs(), c.outputs);
        for (const exact::TruthFunction& f : resized.outputs)
            EXPECT_EQ(f.n, c.inputs);
        if (!c.second_column.empty()) {
            EXPECT_EQ(exact::ColumnText(resized.outputs[1]), c.second_column);
        }
    }
    // Each call breaks one limit only, so the exception can be put down to that limit.
    EXPECT_THROW(EmptyTable(1, kMultiMaxOutputs + 1), std::invalid_argument);
    EXPECT_THROW(EmptyTable(9, 1), std::invalid_argument);
}

// A changed table written over its file keeps the file's comments and
// reads back as the table.
TEST(MultiTablePla, SavedTableReadsBackWithTheFilesComments)
{
    const MultiExample& example = Example("bcd-7-segment.pla");
    // The first example text has to be the decoder's, the same file as the table above; it
    // supplies the comments to keep. std::get throws if reading gave an error instead of a Pla.
    const auto opened = std::get<pla::Pla>(pla::ReadPla(detail::ExampleTexts().front().text));
    // A copy, so the edits below leave the shared example as it is for the other tests.
    MultiTable table = example.table;
    table.output_names[6] = "mitte";
    // Row 15 leaves the free set before it joins the on-set, so that it stands in one of them
    // only.
    table.outputs[6].free.Reset(15);
    table.outputs[6].ones.Set(15);

    const std::string text = PlaText(PlaOfTable(table, opened));
    // rfind with position 0 can match only at the very start, so this is a "starts with" test.
    EXPECT_EQ(text.rfind("# BCD-Siebensegment-Decoder", 0), 0U) << text;
    const auto back = TableOfPla(std::get<pla::Pla>(pla::ReadPla(text)));
    ASSERT_TRUE(back);
    // Compared with the edited table: a name or row taken over from the opened file instead would
    // fail here.
    EXPECT_EQ(*back, table);

    // Without a file: the table's names, no comment.
    const std::string plain = PlaText(PlaOfTable(Example("volladdierer.pla").table));
    // The text opens with the input count, so no comment line comes before it.
    EXPECT_EQ(plain.rfind(".i 3\n", 0), 0U) << plain;
    EXPECT_EQ(*TableOfPla(std::get<pla::Pla>(pla::ReadPla(plain))), Example("volladdierer.pla").table);
}

TEST(MultiTablePla, MoreOutputsThanThePageHoldsAreRefused)
{
    pla::Pla pla;
    pla.inputs = 1;
    pla.input_names = {"A"};
    exact::TruthFunction f;
    // One output more than the page holds; everything else is kept the same for the second half of
    // the test.
    pla.outputs.assign(kMultiMaxOutputs + 1, f);
    pla.output_names = pla::DefaultOutputNames(kMultiMaxOutputs + 1);
    EXPECT_FALSE(TableOfPla(pla));
    // Outputs and names shrink together to keep one name per output. Exactly kMultiMaxOutputs is
    // still accepted.
    pla.outputs.resize(kMultiMaxOutputs);
    pla.output_names.resize(kMultiMaxOutputs);
    EXPECT_TRUE(TableOfPla(pla));
}

// What the page shows of each example's shared minimum: every output's
// terms cover exactly its on-set (within its free rows), a shared term is
// one that several outputs use and keeps one colour, and the totals are
// the shared cover's against each output alone.
TEST(MultiView, ShowsTheSharedMinimumOfEachExample)
{
    for (const exact::Form form : {exact::Form::Dnf, exact::Form::Knf}) {
        for (const MultiExample& example : MultiExamples()) {
            SCOPED_TRACE(example.file + (form == exact::Form::Dnf ? " DNF" : " KNF"));
            const MultiTable& table = example.table;
            const MultiRun run = RunMultiOutput(table, form);
            ASSERT_FALSE(run.stopped);
            const MultiView view = ViewOf(table, run);
            ASSERT_EQ(view.expressions.size(), table.output_names.size());
            ASSERT_EQ(view.output_terms.size(), table.output_names.size());

            for (int k = 0; k < table.Outputs(); ++k) {
                const exact::TruthFunction& f = table.outputs[static_cast<std::size_t>(k)];
                std::vector<exact::Cube> cover;
                // output_terms holds indices into view.terms, so a term used by several outputs is
                // stored once and looked up for each.
                for (int t : view.output_terms[static_cast<std::size_t>(k)])
                    cover.push_back(view.terms[static_cast<std::size_t>(t)].cube);
                const exact::RowSet covered = Covered(cover, f.n);
                // Together the two checks bracket the cover: every row of the on-set must be in
                // it, and beyond those only free rows may be. In the decoder's first column row 10
                // may go either way, while row 1 may not be covered by the DNF.
                EXPECT_TRUE(f.OnSet(form).SubsetOf(covered)) << k;
                EXPECT_TRUE(covered.SubsetOf(f.OnSet(form) | f.free)) << k;
                // The text is rebuilt from the cubes in the order of output_terms, so the order of
                // the terms counts as well.
                EXPECT_EQ(
                    view.expressions[static_cast<std::size_t>(k)],
                    table.output_names[static_cast<std::size_t>(k)] + " = " + exact::CoverExpression(cover, f.n, form));
            }

            std::set<int> colours;
            int shared = 0;
            for (const TermRow& term : view.terms) {
                // outputs has one bit per output, and x & (x - 1) clears the lowest set bit. 5 =
                // 101 leaves 4, so the term is shared; 4 = 100 leaves 0, so it has one user.
                EXPECT_EQ(term.shared, (term.outputs & (term.outputs - 1)) != 0);
                EXPECT_EQ(term.line.rfind(term.shared ? "gemeinsamer Term " : "Term ", 0), 0U) << term.line;
                EXPECT_TRUE(colours.insert(term.colour).second) << "colour used twice: " << term.colour;
                // The count is complete only after this loop, which is why the colours are
                // compared with it in a second one. With three shared terms, these must have
                // colours below 3 and the others 3 or more.
                shared += term.shared ? 1 : 0;
            }
            // Shared terms have the first colours.
            for (const TermRow& term : view.terms)
                EXPECT_EQ(term.shared, term.colour < shared) << term.line;

            // The first row counts terms and the second literals; both must repeat the run's own
            // figures.
            ASSERT_EQ(view.totals.size(), 3U);
            EXPECT_EQ(view.totals[0].together, run.result.Terms());
            EXPECT_EQ(view.totals[1].together, run.result.literals);
            // Equality is allowed, since an example may gain nothing by sharing.
            for (const TotalsRow& row : view.totals)
                EXPECT_LE(row.together, row.alone) << row.measure;
        }
    }
}

// The decoder is the textbook case of terms paid for once.
TEST(MultiView, DecoderSavesBySharing)
{
    const MultiTable& table = Example("bcd-7-segment.pla").table;
    // The run is a temporary that ends with this statement, so the view must not depend on it
    // afterwards.
    const MultiView view = ViewOf(table, RunMultiOutput(table, exact::Form::Dnf));
    EXPECT_EQ(view.heading.rfind("Gemeinsame disjunktive Minimalform (", 0), 0U);
    EXPECT_NE(view.heading.find("bewiesen minimal"), std::string::npos);
    int shared = 0;
    for (const TermRow& term : view.terms)
        shared += term.shared ? 1 : 0;
    // A lower bound, so a cover that shares more terms passes too.
    EXPECT_GE(shared, 3);
    // Strictly less here, unlike the check over all examples: the decoder has to save in each
    // measure.
    for (const TotalsRow& row : view.totals)
        EXPECT_LT(row.together, row.alone) << row.measure;
}

TEST(MultiRun, AStopBeforeTheStartEndsTheRunStopped)
{
    // The flag is already set when the run begins, so the result does not depend on timing or on a
    // second thread.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(RunMultiOutput(Example("bcd-7-segment.pla").table, exact::Form::Dnf, &stop).stopped);
}

}  // namespace termwerk::pages
