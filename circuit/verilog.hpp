#pragma once
// The circuit as a Verilog module of gate primitives: one port per input
// (and with negated inputs one per complement) and output, named as
// circuit/hdl_names.hpp says. Each gate is one primitive of its kind; a
// one-input NAND or NOR is written with its input tied to both pins, so that
// the NAND and NOR forms hold no other primitive and no operator. An output
// that is a literal or a term gate is joined to it by `assign`, a constant
// output is 1'b0 or 1'b1.

#include <string>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

std::string VerilogText(const Netlist& netlist);

}  // namespace termwerk::circuit
