#include "circuit/summary.hpp"

#include "text/counted.hpp"

namespace termwerk::circuit {

std::string Summary(const Netlist& netlist)
{
    const CircuitCost cost = Cost(netlist);
    return std::string(FormName(netlist.form)) + ": " + text::Counted(cost.gates, "Gatter", "Gatter") + ", " +
           text::Counted(cost.gate_inputs, "Gattereingang", "Gattereingänge") + ", " +
           text::Counted(cost.levels, "Ebene", "Ebenen");
}

}  // namespace termwerk::circuit
