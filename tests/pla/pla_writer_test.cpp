#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"
#include "support/column.hpp"

namespace termwerk::pla {

TEST(PlaWriter, SharesProductsAndListsFreeRows)
{
    // f = a*b + A*B with row 2 free; g = A*B; both use the product A*B.
    const exact::Cube ab{0b11, 0b00};
    const exact::Cube AB{0b11, 0b11};
    exact::RowSet free;
    free.Set(2);
    EXPECT_EQ(WritePla({"x", "y"}, {{"f", {ab, AB}, free}, {"g", {AB}, {}}}),
              ".i 2\n.o 2\n.ilb x y\n.ob f g\n.type fd\n.p 3\n00 10\n11 11\n10 -0\n.e\n");
    EXPECT_EQ(WritePla({"A"}, {{"Q", {exact::Cube{}}, {}}}), ".i 1\n.o 1\n.ilb A\n.ob Q\n.type f\n.p 1\n- 1\n.e\n");
}

// Every output 0: one product line that sets no output, not ".p 0" alone,
// and it reads back as the constant 0.
TEST(PlaWriter, AllOutputsZeroGetAProductLine)
{
    const struct {
        std::vector<std::string> inputs;
        std::vector<PlaCoverOutput> outputs;
        std::string text;
    } cases[] = {
        {{"A"}, {{"Q", {}, {}}}, ".i 1\n.o 1\n.ilb A\n.ob Q\n.type f\n.p 1\n- 0\n.e\n"},
        {{"A", "B", "C"},
         {{"f", {}, {}}, {"g", {}, {}}},
         ".i 3\n.o 2\n.ilb A B C\n.ob f g\n.type f\n.p 1\n--- 00\n.e\n"},
    };
    for (const auto& c : cases) {
        const std::string text = WritePla(c.inputs, c.outputs);
        EXPECT_EQ(text, c.text);
        const auto back = ReadPla(text);
        ASSERT_TRUE(std::holds_alternative<Pla>(back)) << text;
        for (const exact::TruthFunction& f : std::get<Pla>(back).outputs) {
            EXPECT_TRUE(f.ones.None()) << text;
            EXPECT_TRUE(f.free.None()) << text;
        }
    }
}

// Written with a cover that may include free rows, read back gives the same
// functions: the reader takes a row named '-' as free even when a product
// covers it.
TEST(PlaWriter, ReadBackGivesTheFunctions)
{
    const unsigned seed = 20261215;
    std::mt19937 rng(seed);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 1 + trial % 8;
        const int outputs = 1 + trial % 3;
        std::vector<PlaCoverOutput> written;
        std::vector<std::string> expected;
        for (int k = 0; k < outputs; ++k) {
            PlaCoverOutput output{"f" + std::to_string(k), {}, {}};
            std::string column;
            for (int row = 0; row < (1 << n); ++row) {
                const unsigned draw = rng() % 4;
                column += draw == 0 ? '-' : draw == 1 ? '1' : '0';
                if (draw == 0)
                    output.free.Set(row);
                // The cover: every 1-row and some free rows, as single rows.
                if (draw == 1 || (draw == 0 && rng() % 2 == 0))
                    output.cover.push_back(exact::RowCube(n, row));
            }
            written.push_back(output);
            expected.push_back(column);
        }
        std::vector<std::string> names;
        for (int k = 0; k < n; ++k)
            names.push_back("in" + std::to_string(k));
        const std::string text = WritePla(names, written);
        const auto back = ReadPla(text);
        ASSERT_TRUE(std::holds_alternative<Pla>(back)) << "seed " << seed << " trial " << trial << "\n" << text;
        const Pla& pla = std::get<Pla>(back);
        EXPECT_EQ(pla.input_names, names);
        ASSERT_EQ(pla.outputs.size(), expected.size());
        for (std::size_t k = 0; k < expected.size(); ++k) {
            EXPECT_EQ(TestColumn(pla.outputs[k]), expected[k]) << "seed " << seed << " trial " << trial;
            EXPECT_EQ(pla.output_names[k], written[k].name);
        }
    }
}

namespace {

// The file read and written again as the window saves it: each 1-row a
// product, the kept lines in their places.
std::string Rewritten(const std::string& text)
{
    const auto read = ReadPla(text);
    if (const auto* error = std::get_if<PlaError>(&read))
        return "line " + std::to_string(error->line) + ": " + error->message;
    const Pla& pla = std::get<Pla>(read);
    std::vector<PlaCoverOutput> outputs;
    for (std::size_t k = 0; k < pla.outputs.size(); ++k) {
        const exact::TruthFunction& f = pla.outputs[k];
        PlaCoverOutput output{pla.output_names[k], {}, f.free};
        for (int row = f.ones.Next(); row < exact::RowSet::kRows; row = f.ones.Next(row + 1))
            output.cover.push_back(exact::RowCube(f.n, row));
        outputs.push_back(std::move(output));
    }
    return WritePla(pla.input_names, outputs, pla.layout);
}

}  // namespace

// A teacher's comments, directives Termwerk does not know and notes after
// .e survive saving, each where it stood (lines among the products go after
// them, since the products are written anew).
TEST(PlaWriter, KeepsCommentsAndUnknownLinesInTheirPlaces)
{
    const struct {
        const char* what;
        std::string file;
        std::string written;
    } cases[] = {
        {"everywhere",
         "# Kopf\n\n.i 2\n# nach .i\n.o 1\n.model x\n.type fd\n.p 2\n01 1\n  # mitten\n10 -\n.e\nNachwort\n",
         "# Kopf\n\n.i 2\n# nach .i\n.o 1\n.model x\n.ilb A B\n.ob Q\n.type fd\n.p 2\n01 1\n10 -\n  # mitten\n.e\n"
         "Nachwort\n"},
        {"line ends CRLF", "# a\r\n.i 1\r\n.o 1\r\n1 1\r\n.e\r\n",
         "# a\n.i 1\n.o 1\n.ilb A\n.ob Q\n.type f\n.p 1\n1 1\n.e\n"},
        {"after .p, with no product", ".i 1\n.o 1\n.p 0\n# leer\n",
         ".i 1\n.o 1\n.ilb A\n.ob Q\n.type f\n.p 1\n# leer\n- 0\n.e\n"},
        {"directives in another order", ".i 1\n.type f\n# t\n.o 1\n.ob Z\n# z\n1 1\n",
         ".i 1\n.o 1\n.ilb A\n.ob Z\n# z\n.type f\n# t\n.p 1\n1 1\n.e\n"},
        {"a comment after a directive is not kept apart", ".i 1 # eins\n.o 1\n1 1\n",
         ".i 1\n.o 1\n.ilb A\n.ob Q\n.type f\n.p 1\n1 1\n.e\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string written = Rewritten(c.file);
        EXPECT_EQ(written, c.written);
        // Read and written again: the same text, so nothing moves on each save.
        EXPECT_EQ(Rewritten(written), written);
    }
}

}  // namespace termwerk::pla
