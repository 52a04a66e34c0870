#pragma once
// Test benches for the exported Verilog and VHDL: each drives every input
// row through the circuit's ports in order (inputs, their complements,
// outputs) and prints the outputs, one line of '0' and '1' per row, for
// Icarus Verilog and GHDL. Shared by the circuit library's tests and the
// page "Schaltung"'s.

#include <string>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

// The Verilog module's ports wired to a bench's row x and outputs q, in the
// order the exporter declares them.
inline std::string VerilogPins(const Netlist& netlist, std::size_t outputs)
{
    const int n = netlist.Inputs();
    std::string pins;
    for (int k = n - 1; k >= 0; --k)
        pins += "x[" + std::to_string(k) + "], ";
    if (netlist.negated_inputs)
        for (int k = n - 1; k >= 0; --k)
            pins += "~x[" + std::to_string(k) + "], ";
    for (std::size_t k = 0; k < outputs; ++k)
        pins += "q[" + std::to_string(k) + "]" + (k + 1 < outputs ? ", " : "");
    return pins;
}

inline std::string VerilogBench(const Netlist& netlist, const std::string& module)
{
    const int n = netlist.Inputs();
    const std::size_t m = netlist.outputs.size();
    const std::string pins = VerilogPins(netlist, m);
    std::string display = "$display(\"";
    for (std::size_t k = 0; k < m; ++k)
        display += "%b";
    display += "\"";
    for (std::size_t k = 0; k < m; ++k)
        display += ", q[" + std::to_string(k) + "]";
    display += ");";
    return "module bench;\n  reg [" + std::to_string(n - 1) + ":0] x;\n  wire [" + std::to_string(m - 1) +
           ":0] q;\n  integer i;\n  " + module + " dut (" + pins + ");\n  initial begin\n    for (i = 0; i < " +
           std::to_string(1 << n) + "; i = i + 1) begin\n      x = i;\n      #1 " + display +
           "\n    end\n  end\nendmodule\n";
}

inline std::string VhdlBench(const Netlist& netlist, const std::string& entity)
{
    const int n = netlist.Inputs();
    const std::size_t m = netlist.outputs.size();
    std::string pins;
    for (int k = n - 1; k >= 0; --k)
        pins += "x(" + std::to_string(k) + "), ";
    if (netlist.negated_inputs)
        for (int k = n - 1; k >= 0; --k)
            pins += "xn(" + std::to_string(k) + "), ";
    for (std::size_t k = 0; k < m; ++k)
        pins += "q(" + std::to_string(k) + ")" + (k + 1 < m ? ", " : "");
    return "library ieee;\nuse ieee.std_logic_1164.all;\nuse ieee.numeric_std.all;\nuse std.textio.all;\n\n"
           "entity bench is\nend entity;\n\narchitecture run of bench is\n"
           "  signal x, xn : std_logic_vector(" +
           std::to_string(n - 1) +
           " downto 0);\n"
           "  signal q : std_logic_vector(" +
           std::to_string(m - 1) +
           " downto 0);\nbegin\n"
           "  xn <= not x;\n  dut : entity work." +
           entity + " port map (" + pins +
           ");\n"
           "  process\n    variable l : line;\n  begin\n"
           "    for i in 0 to " +
           std::to_string((1 << n) - 1) +
           " loop\n"
           "      x <= std_logic_vector(to_unsigned(i, " +
           std::to_string(n) +
           "));\n"
           "      wait for 1 ns;\n"
           "      for k in 0 to " +
           std::to_string(m - 1) +
           " loop\n"
           "        if q(k) = '1' then write(l, string'(\"1\")); else write(l, string'(\"0\")); end if;\n"
           "      end loop;\n      writeline(output, l);\n    end loop;\n    wait;\n  end process;\nend "
           "architecture;\n";
}

}  // namespace termwerk::circuit
