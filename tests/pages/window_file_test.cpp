// The window's PLA file as a value: what saving writes for each kind of
// file, the fault that keeps an output from being dropped, the title, and a
// bad file's message naming its line.

#include <gtest/gtest.h>

#include "pages/window_file.hpp"
#include "pla/pla_reader.hpp"

namespace termwerk::pages {

namespace {

exact::TruthFunction Column(const char* column) { return exact::FunctionFromColumn(column).value(); }

pla::Pla Read(const char* text) { return std::get<pla::Pla>(pla::ReadPla(text)); }

const char* const kAdder =
    ".i 3\n.o 2\n.ilb A B Ci\n.ob S Co\n.type f\n"
    "001 10\n010 10\n011 01\n100 10\n101 01\n110 01\n111 11\n.e\n";
const char* const kOneOutput = ".i 2\n.o 1\n.ilb x y\n.ob z\n11 1\n.e\n";

TEST(WindowFile, WhatSavingWrites)
{
    struct Case {
        const char* name;
        const char* file;  // nullptr: no file open
        int output;
        const char* shown;    // the window's column
        const char* written;  // the file read back: every output's column, ';' between; or the fault's start
    };
    const Case cases[] = {
        {"no file: one output named Q over A..", nullptr, 0, "01-0", "01-0"},
        {"the shown output replaced, the other kept", kAdder, 1, "00010110", "01101001;00010110"},
        {"free rows written as such", kAdder, 0, "0110100-", "0110100-;00010111"},
        {"one output of another size: it alone", kOneOutput, 0, "01100110", "01100110"},
        {"other outputs of another size: a fault", kAdder, 0, "0110",
         "Die anderen Ausgänge der Datei haben 3 Eingänge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<WindowFile> file;
        if (c.file)
            file = OpenedFile("/tmp/f.pla", Read(c.file), c.output);
        const auto saved = PlaToSave(file, Column(c.shown));
        if (const auto* fault = std::get_if<FileFault>(&saved)) {
            EXPECT_EQ(fault->message.rfind(c.written, 0), 0u) << fault->message;
            continue;
        }
        const pla::Pla back = Read(PlaText(std::get<pla::Pla>(saved)).c_str());
        std::string columns;
        for (const exact::TruthFunction& f : back.outputs)
            columns += (columns.empty() ? "" : ";") + exact::ColumnText(f);
        EXPECT_EQ(columns, c.written);
        // The type line is the writer's choice (f, or fd with free rows).
        EXPECT_TRUE(back.outputs == std::get<pla::Pla>(saved).outputs);
        if (!c.file) {
            EXPECT_EQ(back.output_names, std::vector<std::string>{"Q"});
            EXPECT_EQ(back.input_names, (std::vector<std::string>{"A", "B"}));
        } else if (back.inputs == file->pla.inputs) {
            EXPECT_EQ(back.input_names, file->pla.input_names);
            EXPECT_EQ(back.output_names, file->pla.output_names);
        }
    }
}

TEST(WindowFile, TitleAndChangeMark)
{
    const std::string base = "Termwerk:   Gleichungen minimieren";
    const WindowFile adder = OpenedFile("/home/u/volladdierer.pla", Read(kAdder), 1);
    const WindowFile single = OpenedFile("eins.pla", Read(kOneOutput), 0);
    // Qt's "[*]" marks the place of the change mark: right after the file's
    // name, where it cannot be read as part of the output's name.
    EXPECT_EQ(WindowTitle(std::nullopt, base), base);
    EXPECT_EQ(WindowTitle(adder, base), "volladdierer.pla[*], Ausgang Co \xE2\x80\x93 " + base);
    EXPECT_EQ(WindowTitle(single, base), "eins.pla[*] \xE2\x80\x93 " + base);
    // A "[*]" of the name itself is doubled, so Qt shows it as it is.
    const WindowFile odd = OpenedFile("/tmp/a[*]b[*].pla", Read(kOneOutput), 0);
    EXPECT_EQ(WindowTitle(odd, base), "a[*][*]b[*][*].pla[*] \xE2\x80\x93 " + base);

    EXPECT_FALSE(Changed(std::nullopt, Column("0110")));
    EXPECT_FALSE(Changed(adder, Column("00010111")));
    EXPECT_TRUE(Changed(adder, Column("00010110")));
    EXPECT_TRUE(Changed(adder, Column("0001011-")));  // a row made free is a change
}

TEST(WindowFile, WhatLeavingWouldLose)
{
    const WindowFile adder = OpenedFile("volladdierer.pla", Read(kAdder), 1);
    struct Case {
        const char* name;
        bool file;
        const char* generated;
        const char* shown;
        bool lost;
    };
    const Case cases[] = {
        {"no file, the empty table", false, "00", "0000", false},
        {"no file, a typed 1", false, "00", "0100", true},
        {"no file, a typed free row", false, "00", "0-00", true},
        {"no file, the example as filled in", false, "0110", "0110", false},
        {"no file, the example changed", false, "0110", "0111", true},
        {"the file as saved", true, "00", "00010111", false},
        {"the file changed", true, "00010111", "00010110", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<WindowFile> file = c.file ? std::optional(adder) : std::nullopt;
        EXPECT_EQ(WouldLoseWork(file, Column(c.generated), Column(c.shown)), c.lost);
    }
}

TEST(WindowFile, ABadFileNamesItsLine)
{
    const auto read = ReadWindowPla(".i 2\n.o 1\n0x 1\n.e\n", "/tmp/kaputt.pla");
    const auto* fault = std::get_if<FileFault>(&read);
    ASSERT_NE(fault, nullptr);
    EXPECT_EQ(fault->message.rfind("\xE2\x80\x9E/tmp/kaputt.pla\xE2\x80\x9C, Zeile 3: ", 0), 0u) << fault->message;
}

}  // namespace

}  // namespace termwerk::pages
