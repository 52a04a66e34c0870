#pragma once
// The names a netlist's signals get in Verilog and VHDL. Inputs and outputs
// keep the names the user gave (A .. H and Q, or those of a PLA file) where
// the language allows them; a name that is no plain identifier of the
// language, or is one of its keywords, is written as an escaped (Verilog)
// or extended (VHDL) identifier, and a character the language does not
// allow there at all becomes '_'. Names that would then clash (VHDL does not
// tell upper from lower case) get a suffix "_2", "_3", ...
//
// With negated inputs, every variable gets a second input port, its
// complement, named after it with "_n". Gates drive wires "g1", "g2", ...,
// except that an output gate drives its output port directly.

#include <string>
#include <vector>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

struct HdlNames {
    std::string module;                // the module (entity) name
    std::vector<std::string> inputs;   // one per variable
    std::vector<std::string> negated;  // one per variable with negated inputs, else none
    std::vector<std::string> outputs;  // one per output
    std::vector<std::string> gates;    // one per gate: its wire, or its output's port
};

HdlNames VerilogNames(const Netlist& netlist);
HdlNames VhdlNames(const Netlist& netlist);

// The name of a signal under `names` ("1'b0" and '0' for constants are
// the writers' own business: nullptr-free, they return "" here).
std::string SignalName(const Signal& signal, const HdlNames& names);

}  // namespace termwerk::circuit
