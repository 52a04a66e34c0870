// The exported Verilog and VHDL read by the tools that read them: Icarus
// Verilog and GHDL simulate every input row and the outputs are compared
// with the functions; Yosys proves the Verilog equal to the functions of
// eight inputs. Each tool's test skips where the tool is not installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "circuit/hdl_names.hpp"
#include "circuit/netlist.hpp"
#include "circuit/verilog.hpp"
#include "circuit/vhdl.hpp"
#include "support/exact_builders.hpp"
#include "support/hdl_bench.hpp"
#include "support/latex_run.hpp"

using namespace termwerk::circuit;

namespace {

constexpr GateForm kForms[] = {GateForm::AndOr, GateForm::OrAnd, GateForm::NandNand, GateForm::NorNor};

struct Case {
    std::string label;
    std::vector<std::string> inputs;
    std::vector<NamedFunction> outputs;
};

std::vector<std::string> Letters(int n)
{
    std::vector<std::string> names;
    for (int k = 0; k < n; ++k)
        names.emplace_back(1, static_cast<char>('A' + k));
    return names;
}

// Small functions with every special shape: constants, single literals,
// one product, shared products, names neither language takes as they are
// (a keyword, brackets, a dot, an umlaut, and "q" beside "Q", which VHDL
// does not tell apart), names the writers would give to the module or a
// gate.
std::vector<Case> SimulatedCases()
{
    return {
        {"xor", Letters(2), {{"Q", termwerk::Fn("0110")}}},
        {"constants and literals",
         Letters(2),
         {{"Q1", termwerk::Fn("0000")},
          {"Q2", termwerk::Fn("1111")},
          {"Q3", termwerk::Fn("0011")},
          {"Q4", termwerk::Fn("1100")},
          {"Q5", termwerk::Fn("0001")}}},
        {"names",
         {"module", "in[0]", "x.1"},
         {{"Q", termwerk::Fn("01101-01")}, {"q", termwerk::Fn("11101000")}, {"\xC3\xA4", termwerk::Fn("0-0-1111")}}},
        {"full adder", {"a", "b", "cin"}, {{"s", termwerk::Fn("01101001")}, {"cout", termwerk::Fn("00010111")}}},
        // Names the writers give themselves: the module's and the gates'.
        {"clashing names",
         {"g1", "schaltung", "G1"},
         {{"g2", termwerk::Fn("01111110")}, {"Q", termwerk::Fn("10000001")}}},
        {"seeded 6",
         Letters(6),
         {{"Q1", termwerk::RandomFunction(6, 3, 0.1)}, {"Q2", termwerk::RandomFunction(6, 4, 0.1)}}},
    };
}

// The expected output character per row and output ('-' for a free row).
std::string Expected(const Case& c, int row)
{
    std::string line;
    for (const NamedFunction& named : c.outputs)
        line += named.f.free.Test(row) ? '-' : named.f.ones.Test(row) ? '1' : '0';
    return line;
}

// Compares the simulator's lines, one per row, with the functions; the
// first mismatch in words, or "".
std::string Mismatch(const Case& c, const std::string& printed)
{
    std::istringstream lines(printed);
    std::string line;
    const int n = static_cast<int>(c.inputs.size());
    for (int row = 0; row < (1 << n); ++row) {
        if (!std::getline(lines, line))
            return "output ends before row " + std::to_string(row) + ":\n" + printed;
        const std::string expected = Expected(c, row);
        if (line.size() != expected.size())
            return "row " + std::to_string(row) + ": printed " + line;
        for (std::size_t k = 0; k < line.size(); ++k)
            if (expected[k] != '-' && expected[k] != line[k])
                return "row " + std::to_string(row) + ": " + line + " instead of " + expected;
    }
    return "";
}

int Shell(const std::string& command) { return std::system(command.c_str()); }

// Every case in every form, half of them with negated inputs.
template <typename Check>
void ForEachCircuit(Check check)
{
    int count = 0;
    for (const Case& c : SimulatedCases())
        for (const GateForm form : kForms) {
            const bool negated = (count++ % 2) == 1;
            check(c, MinimumNetlist(c.inputs, c.outputs, {form, negated}),
                  c.label + ", " + FormName(form) + (negated ? ", negated inputs" : ""));
        }
}

}  // namespace

TEST(CircuitVerilog, IcarusSimulatesEveryRowAsTheFunction)
{
    if (!termwerk::FindProgram("iverilog") || !termwerk::FindProgram("vvp"))
        GTEST_SKIP() << "iverilog (Debian: iverilog) is not installed";
    ForEachCircuit([](const Case& c, const Netlist& netlist, const std::string& label) {
        const std::filesystem::path folder = termwerk::FreshFolder("termwerk-verilog");
        const std::string text = VerilogText(netlist);
        termwerk::WriteFile(folder / "circuit.v", text);
        termwerk::WriteFile(folder / "bench.v", VerilogBench(netlist, VerilogNames(netlist).module));
        const std::string cd = "cd '" + folder.string() + "' && ";
        const int compiled = Shell(cd + "iverilog -o sim bench.v circuit.v > log.txt 2>&1");
        ASSERT_EQ(compiled, 0) << label << "\n" << text << termwerk::ReadFile(folder / "log.txt");
        ASSERT_EQ(Shell(cd + "vvp -n sim > out.txt 2>&1"), 0) << label;
        EXPECT_EQ(Mismatch(c, termwerk::ReadFile(folder / "out.txt")), "") << label << "\n" << text;
        std::filesystem::remove_all(folder);
    });
}

TEST(CircuitVhdl, GhdlSimulatesEveryRowAsTheFunction)
{
    if (!termwerk::FindProgram("ghdl"))
        GTEST_SKIP() << "ghdl (Debian: ghdl) is not installed";
    ForEachCircuit([](const Case& c, const Netlist& netlist, const std::string& label) {
        const std::filesystem::path folder = termwerk::FreshFolder("termwerk-vhdl");
        const std::string text = VhdlText(netlist);
        termwerk::WriteFile(folder / "circuit.vhd", text);
        termwerk::WriteFile(folder / "bench.vhd", VhdlBench(netlist, VhdlNames(netlist).module));
        const std::string cd = "cd '" + folder.string() + "' && ";
        const int built = Shell(cd + "ghdl -a circuit.vhd bench.vhd > log.txt 2>&1 && ghdl -e bench >> log.txt 2>&1");
        ASSERT_EQ(built, 0) << label << "\n" << text << termwerk::ReadFile(folder / "log.txt");
        ASSERT_EQ(Shell(cd + "ghdl -r bench > out.txt 2>&1"), 0) << label << termwerk::ReadFile(folder / "out.txt");
        EXPECT_EQ(Mismatch(c, termwerk::ReadFile(folder / "out.txt")), "") << label << "\n" << text;
        std::filesystem::remove_all(folder);
    });
}

namespace {

// A Verilog constant of 2^n bits whose bit `row` says whether `rows` holds
// the row.
std::string RowBits(const termwerk::exact::RowSet& rows, int n)
{
    std::string bits = std::to_string(1 << n) + "'b";
    for (int row = (1 << n) - 1; row >= 0; --row)
        bits += rows.Test(row) ? '1' : '0';
    return bits;
}

// A module whose output `ok` is 1 exactly when every output of the circuit
// agrees with its function on the row x (free rows agree always).
std::string YosysCheck(const Netlist& netlist, const std::vector<NamedFunction>& functions)
{
    const int n = netlist.Inputs();
    const std::size_t m = functions.size();
    const std::string pins = VerilogPins(netlist, m);
    std::string agree;
    for (std::size_t k = 0; k < m; ++k) {
        const termwerk::exact::TruthFunction& f = functions[k].f;
        agree += std::string(k ? " & " : "") + "(" + RowBits(f.free, n) + " >> x) & 1 | ((" + RowBits(f.ones, n) +
                 " >> x) & 1) == q[" + std::to_string(k) + "]";
    }
    return "module check (input [" + std::to_string(n - 1) + ":0] x, output ok);\n  wire [" + std::to_string(m - 1) +
           ":0] q;\n  " + VerilogNames(netlist).module + " dut (" + pins + ");\n  assign ok = " + agree +
           ";\nendmodule\n";
}

}  // namespace

// Eight inputs: too many rows to read a simulation by eye, so the SAT
// solver proves that no row tells circuit and function apart.
TEST(CircuitVerilog, YosysProvesEightInputCircuitsEqualToTheirFunctions)
{
    if (!termwerk::FindProgram("yosys"))
        GTEST_SKIP() << "yosys (Debian: yosys) is not installed";
    const std::vector<std::vector<NamedFunction>> cases = {
        {{"Q", termwerk::exact::SymmetricFunction(0b10111010)}},
        {{"Q1", termwerk::RandomFunction(8, 1, 0.2)}, {"Q2", termwerk::RandomFunction(8, 2, 0.0)}},
    };
    int count = 0;
    for (const auto& functions : cases)
        for (const GateForm form : kForms) {
            const bool negated = (count++ % 2) == 1;
            const Netlist netlist = MinimumNetlist(Letters(8), functions, {form, negated});
            const std::string label = std::string(FormName(form)) + " case " + std::to_string(count);
            const std::filesystem::path folder = termwerk::FreshFolder("termwerk-yosys");
            termwerk::WriteFile(folder / "circuit.v", VerilogText(netlist));
            termwerk::WriteFile(folder / "check.v", YosysCheck(netlist, functions));
            const int proved = Shell("cd '" + folder.string() +
                                     "' && yosys -q -p 'read_verilog circuit.v check.v; hierarchy -top check; "
                                     "proc; flatten; sat -prove ok 1 -verify' > log.txt 2>&1");
            EXPECT_EQ(proved, 0) << label << "\n" << termwerk::ReadFile(folder / "log.txt");
            std::filesystem::remove_all(folder);
        }
}

// The NAND and NOR forms hold their one primitive and nothing else: no
// operator, no other gate.
TEST(CircuitVerilog, NandAndNorFormsHoldOnlyTheirPrimitive)
{
    for (const GateForm form : {GateForm::NandNand, GateForm::NorNor}) {
        const std::string primitive = form == GateForm::NandNand ? "nand (" : "nor (";
        ForEachCircuit([&](const Case&, const Netlist& netlist, const std::string& label) {
            if (netlist.form != form)
                return;
            std::istringstream lines(VerilogText(netlist));
            std::string line;
            while (std::getline(lines, line)) {
                if (line.rfind("  ", 0) != 0 || line.rfind("  input", 0) == 0 || line.rfind("  output", 0) == 0 ||
                    line.rfind("  wire", 0) == 0)
                    continue;
                if (line.rfind("  assign", 0) != 0) {
                    EXPECT_EQ(line.rfind("  " + primitive, 0), 0u) << label << ": " << line;
                }
                EXPECT_EQ(line.find_first_of("~&|^!?"), std::string::npos) << label << ": " << line;
            }
        });
    }
}
