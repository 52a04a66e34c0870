/*
 * Feeds small PLA texts to ReadPla and checks both alternatives of the variant it returns.
 * Accepted texts are compared as one column string per output together with the input and output
 * names; rejected ones by line number and full message. Both kinds sit in tables that a loop
 * walks, so a new case is a new row and not new code. The alternative is asserted before its
 * contents are read, because std::get on the wrong one throws.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pla/pla_reader.hpp"
#include "support/column.hpp"

namespace termwerk::pla {

namespace {

// One accepted text and what must come out of it. Names are expected even where the text gives
// none: inputs then count up from A, a single output is Q, and several are Q1, Q2.
struct GoodFile {
    // Identifies the case in a failure message; it plays no part in the check.
    const char* what;
    std::string text;
    // The first input is the highest bit of the row number: with two inputs, "0- 1" sets rows 0
    // and 1, and "11 -" frees row 3, which gives "110-".
    std::vector<std::string> columns;  // per output; '-' marks a free row
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

// One rejected text with the single fault that must be reported for it.
struct BadFile {
    // A plain literal converts only up to its first NUL, so the PNG case ends after its second
    // line. The ELF case passes its length, 8, to keep the NUL at its end, and its literal is
    // split because the E would otherwise be taken into the hex escape.
    std::string text;
    int line;
    // Compared whole, so a change of wording, of singular or plural, or of how a byte is escaped
    // has to be made here too.
    std::string message;
};

// Keeps the order of the outputs, so the result compares directly with GoodFile::columns and a
// mismatch prints as readable strings.
std::vector<std::string> Columns(const Pla& pla)
{
    std::vector<std::string> columns;
    for (const exact::TruthFunction& f : pla.outputs)
        columns.push_back(TestColumn(f));
    return columns;
}

}  // namespace

TEST(PlaReader, ReadsEachTypeNamesAndComments)
{
    // Worked through for the fdr case: "0- 1~" sets rows 0 and 1 of Q1 and says nothing about Q2,
    // "10 -0" frees row 2 of Q1 and clears it in Q2, "11 01" clears row 3 of Q1 and sets it in Q2.
    // Rows 0 and 1 of Q2 are in no set and stay free, hence "11-0" and "--01".
    const GoodFile files[] = {
        {"type f: '-' and '0' add nothing", ".i 2\n.o 1\n.type f\n11 1\n0- -\n.e\n", {"0001"}, {"A", "B"}, {"Q"}},
        {"fd is the default; '-' marks free rows", ".i 2\n.o 1\n0- 1\n11 -\n", {"110-"}, {"A", "B"}, {"Q"}},
        {"fr: rows in neither set are free", ".i 2\n.o 1\n.type fr\n00 1\n11 0\n", {"1--0"}, {"A", "B"}, {"Q"}},
        {"fdr over two outputs; '~' adds nothing",
         ".i 2\n.o 2\n.type fdr\n0- 1~\n10 -0\n11 01\n",
         {"11-0", "--01"},
         {"A", "B"},
         {"Q1", "Q2"}},
        {"names, comments, blanks, CRLF; nothing read after .e",
         ".i 3\r\n.o 2 # zwei\r\n.ilb x y z\r\n.ob f g\r\n# Kommentar\r\n  1-- 1 0 \r\n.e\r\n0 junk\n",
         {"00001111", "00000000"},
         {"x", "y", "z"},
         {"f", "g"}},
        {"a row named 1 and '-' is free", ".i 1\n.o 1\n1 1\n1 -\n", {"0-"}, {"A"}, {"Q"}},
        {"fdr: a '-' output frees a row a 1 named", ".i 1\n.o 1\n.type fdr\n0 0\n1 1\n1 -\n", {"0-"}, {"A"}, {"Q"}},
        {"no product: the constant 0", ".i 1\n.o 1\n.p 0\n", {"00"}, {"A"}, {"Q"}},
        {"input and output part need no blank between", ".i 2\n.o 1\n.p 1\n011\n", {"0100"}, {"A", "B"}, {"Q"}},
        {"UTF-8 names", ".i 1\n.o 1\n.ilb Übertrag\n.ob Ä\n1 1\n", {"01"}, {"Übertrag"}, {"Ä"}},
        // As Espresso reads the classic benchmark files.
        {"'|' between the parts and anywhere else",
         ".i 3\n.o 2\n1-0|10\n0|1|1 | 0|1\n",
         {"00001010", "00010000"},
         {"A", "B", "C"},
         {"Q1", "Q2"}},
        {"'2' for '-' in the inputs", ".i 3\n.o 1\n.type f\n122 1\n", {"00001111"}, {"A", "B", "C"}, {"Q"}},
        {"'4' for 1, '2' for a free row", ".i 2\n.o 2\n00 42\n11 24\n", {"100-", "-001"}, {"A", "B"}, {"Q1", "Q2"}},
        {"'3' for 0: off-set under fr", ".i 2\n.o 1\n.type fr\n0- 4\n1- 3\n", {"1100"}, {"A", "B"}, {"Q"}},
        {"'3' for 0: nothing under fd", ".i 2\n.o 1\n0- 3\n11 4\n", {"0001"}, {"A", "B"}, {"Q"}},
    };
    for (const GoodFile& file : files) {
        const auto result = ReadPla(file.text);
        // The streamed part runs only when the assertion fails, which is why it may fetch the
        // PlaError there; on success that std::get would throw.
        ASSERT_TRUE(std::holds_alternative<Pla>(result))
            << file.what << ": " << std::get<PlaError>(result).line << " " << std::get<PlaError>(result).message;
        const Pla& pla = std::get<Pla>(result);
        EXPECT_EQ(Columns(pla), file.columns) << file.what;
        EXPECT_EQ(pla.input_names, file.inputs) << file.what;
        EXPECT_EQ(pla.output_names, file.outputs) << file.what;
    }
}

TEST(PlaReader, SkipsAByteOrderMarkAtTheStart)
{
    const auto result = ReadPla("\xEF\xBB\xBF.i 1\n.o 1\n1 1\n.e\n");
    ASSERT_TRUE(std::holds_alternative<Pla>(result));
    EXPECT_EQ(Columns(std::get<Pla>(result)), std::vector<std::string>{"01"});
}

TEST(PlaReader, NamesTheLineOfEveryFault)
{
    // Positions in the messages count the characters of the product without blanks: in "1 5" the 5
    // is at position 2. A control character outranks the length limit, as the overlong line of NUL
    // bytes shows.
    const BadFile files[] = {
        {".i 9\n", 1, "Die Zahl nach .i muss zwischen 1 und 8 liegen, nicht 9."},
        {".i x\n", 1, "Nach .i muss eine Zahl stehen, nicht \"x\"."},
        {".i\n", 1, "Nach .i muss genau eine Zahl stehen."},
        {".i 1\n.o 0\n", 2, "Die Zahl nach .o muss zwischen 1 und 256 liegen, nicht 0."},
        {".i 1\n.i 1\n", 2, "Die Angabe .i steht doppelt."},
        {".i 2\n.o 1\n\n0 1\n", 4, "Die Produktzeile hat 2 Zeichen, erwartet sind 3 (2 Eingänge und 1 Ausgang)."},
        {".i 1\n.o 2\n1 101\n", 3, "Die Produktzeile hat 4 Zeichen, erwartet sind 3 (1 Eingang und 2 Ausgänge)."},
        {".i 2\n.o 1\n0x 1\n", 3, "Das Zeichen \"x\" an Stelle 2 ist kein Eingangswert (0, 1 oder -)."},
        {".i 1\n.o 1\n1 5\n", 3, "Das Zeichen \"5\" an Stelle 2 ist kein Ausgangswert (0, 1, - oder ~)."},
        {".i 2\n.o 1\n04 1\n", 3, "Das Zeichen \"4\" an Stelle 2 ist kein Eingangswert (0, 1 oder -)."},
        {".i 1\n.o 1\n|\n", 3, "Die Produktzeile hat 0 Zeichen, erwartet sind 2 (1 Eingang und 1 Ausgang)."},
        // Bytes no text holds: whatever the first fault, the file is no PLA text.
        {".i 1\n.o 1\n1\x01\n", 3, "Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen 0x01."},
        {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 2, "Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen 0x1A."},
        {std::string("\x7f"
                     "ELF\x02\x01\x01\0",
                     8),
         1, "Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen 0x7F."},
        {".i 2\n.o 1\n.type fr\n1- 1\n11 0\n", 5, "Ausgang Q: die Belegung 11 ist hier 0, weiter oben aber 1."},
        {".i 2\n.o 2\n.ob f g\n.type fdr\n01 01\n-1 1-\n", 6,
         "Ausgang f: die Belegung 01 ist hier 1, weiter oben aber 0."},
        {".o 1\n1 1\n", 2, "Vor der ersten Produktzeile fehlt die Angabe .i (Anzahl der Eingänge)."},
        {".i 1\n1 1\n", 2, "Vor der ersten Produktzeile fehlt die Angabe .o (Anzahl der Ausgänge)."},
        {"# nichts\n\n", 2, "Die Angabe .i (Anzahl der Eingänge) fehlt."},
        {"", 1, "Die Angabe .i (Anzahl der Eingänge) fehlt."},
        {".i 2\n.e\n", 2, "Die Angabe .o (Anzahl der Ausgänge) fehlt."},
        {".ilb a\n", 1, "Vor .ilb muss .i stehen."},
        {".i 2\n.o 1\n.ilb a\n", 3, ".ilb nennt 1 Namen, .i verlangt 2."},
        {".i 1\n.o 1\n.ob \xff\n", 3, "Der Name \"\\xFF\" enthält ein Zeichen, das kein Name enthalten darf."},
        {".i 1\n.o 1\n.type fx\n", 3, "Nach .type muss f, fd, fr oder fdr stehen."},
        {".i 1\n.o 1\n1 1\n.type f\n", 4, "Die Angabe .type muss vor den Produktzeilen stehen."},
        {".i 1\n.o 1\n.mv 3 1\n", 3, "Die Angabe .mv wird nicht unterstützt."},
        {".i 1\n.o 1\n.phase 1\n", 3, "Die Angabe .phase wird nicht unterstützt."},
        {".i 1\n.o 1\n.p -1\n", 3, "Die Zahl nach .p muss zwischen 0 und 1073741824 liegen, nicht -1."},
        // Too large for any counter: out of range, not "no number".
        {".i 99999999999\n", 1, "Die Zahl nach .i muss zwischen 1 und 8 liegen, nicht \"99999999999\"."},
        {".i 1\n.o -99999999999\n", 2, "Die Zahl nach .o muss zwischen 1 und 256 liegen, nicht \"-99999999999\"."},
        // Names that would steer the terminal or turn the line round.
        {".i 1\n.o 1\n.ob Q\xe2\x80\xae\n", 3,
         "Der Name \"Q\\u{202E}\" enthält ein Zeichen, das kein Name enthalten darf."},
        {".i 2\n.ilb A \xc2\x9b\n", 2, "Der Name \"\\u{009B}\" enthält ein Zeichen, das kein Name enthalten darf."},
        {".i 1\n.ilb \xe2\x81\xa6x\n", 2, "Der Name \"\\u{2066}x\" enthält ein Zeichen, das kein Name enthalten darf."},
        // Bounds: the line that passes them, and the limit.
        {".i 1\n.o 1\n# " + std::string(kPlaMaxLineLength, 'x') + "\n", 3, "Die Zeile ist länger als 16384 Zeichen."},
        {std::string(kPlaMaxLineLength + 1, 'x'), 1, "Die Zeile ist länger als 16384 Zeichen."},
        {std::string(kPlaMaxLineLength + 1, '\0'), 1,
         "Das ist keine PLA-Textdatei: sie enthält das Steuerzeichen 0x00."},
        {".i 1\n.o 1\n" +
             [] {
                 std::string lines;
                 // The product lines alone already pass the limit. The ten bytes of header leave
                 // room for (16777216 - 10) / 4 = 4194301 whole lines of four bytes, which follow
                 // the two header lines, so the line that crosses the limit is number 4194304.
                 while (lines.size() <= kPlaMaxSize)
                     lines += "1 1\n";
                 return lines;
             }(),
         3 + static_cast<int>((kPlaMaxSize - 10) / 4), "Die Datei ist länger als 16 MiB (16777216 Bytes)."},
    };
    for (const BadFile& file : files) {
        const auto result = ReadPla(file.text);
        // Ends the whole test at the first text that is wrongly accepted, so later rows are not
        // tried; a wrong line or message below lets the loop go on.
        ASSERT_TRUE(std::holds_alternative<PlaError>(result)) << file.text;
        EXPECT_EQ(std::get<PlaError>(result).line, file.line) << file.text;
        EXPECT_EQ(std::get<PlaError>(result).message, file.message) << file.text;
    }
}

}  // namespace termwerk::pla
