#pragma once
// One line about a circuit for the head of an exported file and the page:
// "NAND-NAND: 4 Gatter, 9 Gattereingänge, 2 Ebenen".

#include <string>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

std::string Summary(const Netlist& netlist);

}  // namespace termwerk::circuit
