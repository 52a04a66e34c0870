#pragma once
// The circuit as a VHDL entity of std_logic ports (named as
// circuit/hdl_names.hpp says) and an architecture of concurrent
// assignments, one per gate: "a and b", "a or b", "not a" in the AND-OR and
// OR-AND forms, only "not (a and b ...)" or only "not (a or b ...)" in the
// NAND and NOR forms (a one-input NAND is "not (a and a)").

#include <string>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

std::string VhdlText(const Netlist& netlist);

}  // namespace termwerk::circuit
