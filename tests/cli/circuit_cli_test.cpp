// --verilog, --vhdl and --gatter: which form each call builds, where the
// file goes, and the calls refused with their reason.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "circuit/circuitikz.hpp"
#include "circuit/netlist.hpp"
#include "circuit/verilog.hpp"
#include "circuit/vhdl.hpp"
#include "cli/exit_status.hpp"
#include "exact/hazard.hpp"
#include "support/cli_run.hpp"
#include "support/exact_builders.hpp"
#include "support/latex_run.hpp"

namespace termwerk::cli {

using termwerk::circuit::GateForm;

namespace {

// Type f lists only the rows where some output is 1, so the missing row 000 reads as 0 for both
// outputs. The row "011 01" sets cout but not s. Read by row number, s is 1 on rows 1, 2, 4 and 7
// and cout on rows 3, 5, 6 and 7, which are the two columns the tests below pass to Fn; change the
// table and those columns together.
const char kFullAdder[] =
    ".i 3\n.o 2\n.ilb a b cin\n.ob s cout\n.type f\n"
    "001 10\n010 10\n100 10\n111 11\n011 01\n101 01\n110 01\n.e\n";

// Minimises through the library instead of the command line, so a test compares two routes to the
// same circuit. Negated inputs are always off, which pins that the calls below build their own
// inverters. The names and their order must match what the call yields, because the written texts
// are compared character for character.
termwerk::circuit::Netlist Expected(const std::vector<std::string>& inputs,
                                    const std::vector<termwerk::circuit::NamedFunction>& functions, GateForm form)
{
    return termwerk::circuit::MinimumNetlist(inputs, functions, {form, false});
}

}  // namespace

// The form each combination of --knf and --gatter asks for, written to
// stdout alone.
TEST(CliCircuit, TheFormGatterAndKnfChoose)
{
    // Ones on rows 0, 1, 2, 5, 6 and 7, the same set the --ones call below lists, so one
    // expectation serves both ways of entering the function. A, B, C and Q are the names expected
    // when the call gives none.
    const std::vector<termwerk::circuit::NamedFunction> q = {{"Q", Fn("11100111")}};
    const std::vector<termwerk::circuit::NamedFunction> adder = {{"s", Fn("01101001")}, {"cout", Fn("00010111")}};
    // Without --gatter the form follows --knf: AND-OR without it, OR-AND with it. The third row
    // sets both, and there --gatter wins: und-oder gives AND-OR in spite of --knf.
    const struct {
        std::vector<std::string> args;
        std::string input;
        std::string out;
    } rows[] = {
        {{"--column", "11100111", "--exact", "--verilog", "-"},
         "",
         VerilogText(Expected({"A", "B", "C"}, q, GateForm::AndOr))},
        {{"--column", "11100111", "--exact", "--knf", "--verilog", "-"},
         "",
         VerilogText(Expected({"A", "B", "C"}, q, GateForm::OrAnd))},
        {{"--column", "11100111", "--exact", "--knf", "--gatter", "und-oder", "--vhdl", "-"},
         "",
         VhdlText(Expected({"A", "B", "C"}, q, GateForm::AndOr))},
        {{"--column", "11100111", "--exact", "--gatter", "nand", "--verilog", "-"},
         "",
         VerilogText(Expected({"A", "B", "C"}, q, GateForm::NandNand))},
        {{"--vars", "3", "--ones", "0,1,2,5,6,7", "--exact", "--gatter", "nor", "--vhdl", "-"},
         "",
         VhdlText(Expected({"A", "B", "C"}, q, GateForm::NorNor))},
        {{"--column", "11100111", "--exact", "--gatter", "nand", "--circuitikz", "-"},
         "",
         CircuitikzDocument(Expected({"A", "B", "C"}, q, GateForm::NandNand))},
        {{"--pla", "-", "--exact", "--gatter", "oder-und", "--verilog", "-"},
         kFullAdder,
         VerilogText(Expected({"a", "b", "cin"}, adder, GateForm::OrAnd))},
    };
    for (const auto& row : rows) {
        const Outcome outcome = Invoke(row.args, row.input);
        EXPECT_EQ(outcome.status, kCliOk) << row.args.back() << ": " << outcome.err;
        // Whole-text equality also fails if the minimum is printed in front of or behind the
        // circuit.
        EXPECT_EQ(outcome.out, row.out) << ::testing::PrintToString(row.args);
    }
}

// A file named beside the usual output: stdout keeps the minimum, the files
// hold the circuit, an old file is replaced whole.
TEST(CliCircuit, FilesBesideThePrintedMinimum)
{
    const auto folder = FreshFolder("termwerk-circuit-cli");
    // Only s.v exists beforehand, so this call covers replacing a file as well as creating two. A
    // writer that appended would leave this line at the top and fail the comparison below.
    WriteFile(folder / "s.v", "old text, longer than nothing\n");
    const Outcome outcome = Invoke({"--pla", "-", "--exact", "--gatter", "nand", "--verilog", (folder / "s.v").string(),
                                    "--vhdl", (folder / "s.vhd").string(), "--circuitikz", (folder / "s.tex").string()},
                                   kFullAdder);
    const std::vector<termwerk::circuit::NamedFunction> adder = {{"s", Fn("01101001")}, {"cout", Fn("00010111")}};
    const auto netlist = Expected({"a", "b", "cin"}, adder, GateForm::NandNand);
    EXPECT_EQ(outcome.status, kCliOk) << outcome.err;
    // The reference is a second run without any circuit option, so naming files, and choosing NAND
    // for them, must not change a character of the printed minimum.
    EXPECT_EQ(outcome.out, Invoke({"--pla", "-", "--exact"}, kFullAdder).out);
    EXPECT_EQ(ReadFile(folder / "s.v"), VerilogText(netlist));
    EXPECT_EQ(ReadFile(folder / "s.vhd"), VhdlText(netlist));
    EXPECT_EQ(ReadFile(folder / "s.tex"), CircuitikzDocument(netlist));
    std::filesystem::remove_all(folder);
}

// With --hasardfrei the circuit is built from the hazard-free cover, which
// holds the consensus term the plain minimum leaves out.
TEST(CliCircuit, HazardFreeCircuitHoldsTheConsensusTerm)
{
    // Ones on rows 010, 101, 110 and 111. Two products cover them, 010 with 110 and 101 with 111,
    // but the step between 110 and 111 then changes from one product to the other. The consensus
    // term covers exactly that pair.
    const exact::TruthFunction f = Fn("00100111");
    exact::ExactParams params = CoverOnly();
    const auto plain = exact::MinimiseExact(f, exact::Form::Dnf, params).cover;
    const auto hazard_free = exact::MinimiseHazardFree(f, exact::Form::Dnf, params).cover;
    // Stops the test if the two covers do not differ by one term; otherwise a match below would
    // not show which cover the call had used.
    ASSERT_EQ(hazard_free.size(), plain.size() + 1);
    // BuildNetlist takes the finished cover as it is. Expected() would not do here, since it
    // starts from the function and minimises it anew, without the extra term.
    const auto netlist =
        termwerk::circuit::BuildNetlist({"A", "B", "C"}, {{"Q", hazard_free}}, {GateForm::AndOr, false});
    const Outcome outcome = Invoke({"--vars", "3", "--ones", "2,5,6,7", "--exact", "--hasardfrei", "--verilog", "-"});
    EXPECT_EQ(outcome.status, kCliOk) << outcome.err;
    EXPECT_EQ(outcome.out, VerilogText(netlist));
}

TEST(CliCircuit, CallsRefusedWithTheirReason)
{
    // Some rows also fix how far a rule reaches or which one speaks first. The --all row names
    // "--vhdl -", the standard output, while the --batch row is refused with an ordinary file
    // name. The --arbeitsblatt row lacks --exact too, yet the clash with --arbeitsblatt is what
    // gets reported.
    const struct {
        std::vector<std::string> args;
        std::string err;
    } rows[] = {
        {{"--column", "0110", "--verilog", "-"}, "Die Option --verilog gibt es nur zusammen mit --exact."},
        {{"--column", "0110", "--vhdl", "x.vhd"}, "Die Option --vhdl gibt es nur zusammen mit --exact."},
        {{"--column", "0110", "--exact", "--gatter", "nand"},
         "Die Option --gatter gibt es nur zusammen mit --verilog, --vhdl oder --circuitikz."},
        {{"--column", "0110", "--circuitikz", "x.tex"}, "Die Option --circuitikz gibt es nur zusammen mit --exact."},
        {{"--column", "0110", "--exact", "--gatter", "NAND", "--verilog", "-"},
         "--gatter kennt und-oder, oder-und, nand und nor, nicht \"NAND\"."},
        {{"--column", "0110", "--exact", "--verilog", ""},
         "Zu --verilog fehlt der Dateiname (- für die Standardausgabe)."},
        {{"--column", "0110", "--exact", "--verilog", "-", "--vhdl", "-"},
         "Nur eine der Optionen --verilog, --vhdl und --circuitikz kann auf die Standardausgabe schreiben."},
        {{"--column", "0110", "--exact", "--circuitikz", "-", "--vhdl", "-"},
         "Nur eine der Optionen --verilog, --vhdl und --circuitikz kann auf die Standardausgabe schreiben."},
        {{"--column", "0110", "--exact", "--all", "--vhdl", "-"}, "Die Option --vhdl - geht nicht zusammen mit --all."},
        {{"--column", "0110", "--exact", "--verilog", "-", "--write-pla", "-"},
         "Die Option --verilog - geht nicht zusammen mit --write-pla -."},
        {{"--batch", "--exact", "--verilog", "x.v"}, "Die Option --verilog geht nicht zusammen mit --batch."},
        {{"--arbeitsblatt", "-", "--gatter", "nand", "--vhdl", "x.vhd"},
         "Die Option --vhdl verträgt sich nicht mit --arbeitsblatt."},
    };
    for (const auto& row : rows) {
        const Outcome outcome = Invoke(row.args);
        EXPECT_EQ(outcome.status, kCliBadInput) << ::testing::PrintToString(row.args);
        // The table holds the bare sentence; the program's prefix and the newline are added here.
        // Equality means one message per call, with no second complaint after it.
        EXPECT_EQ(outcome.err, "termwerk-cli: " + row.err + "\n") << ::testing::PrintToString(row.args);
        // Holds for the rows that name - as well: a call is refused before any of the circuit
        // reaches stdout.
        EXPECT_EQ(outcome.out, "");
    }
}

TEST(CliCircuit, AFailedWriteNamesItsCause)
{
    // On Linux /dev/full opens normally and fails each write with "no space left". A text this
    // short may sit in a buffer until it is flushed, so the error can surface as late as the flush
    // or close, and a check after opening alone would miss it.
    for (const char* option : {"--verilog", "--vhdl", "--circuitikz"}) {
        const Outcome outcome = Invoke({"--column", "0110", "--exact", option, "/dev/full"});
        // A failed write has its own status, apart from the kCliBadInput of refused calls, so a
        // script can tell a full disk from a wrong option.
        EXPECT_EQ(outcome.status, kCliWriteFailed) << option;
        EXPECT_EQ(outcome.err,
                  "termwerk-cli: Die Datei \"/dev/full\" ließ sich nicht schreiben: der Datenträger ist voll.\n");
    }
}

}  // namespace termwerk::cli
