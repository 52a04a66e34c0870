#include "circuit/vhdl.hpp"

#include "circuit/hdl_names.hpp"
#include "circuit/summary.hpp"

namespace termwerk::circuit {

namespace {

std::string Joined(const std::vector<std::string>& names, const std::string& separator)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : separator) + name;
    return text;
}

std::string Expression(const Gate& gate, const HdlNames& names)
{
    std::vector<std::string> operands;
    for (const Signal& input : gate.inputs)
        operands.push_back(SignalName(input, names));
    if (gate.kind == GateKind::Not)
        return "not " + operands.front();
    if (operands.size() == 1)
        operands.push_back(operands.front());
    const bool and_kind = gate.kind == GateKind::And || gate.kind == GateKind::Nand;
    const std::string joined = Joined(operands, and_kind ? " and " : " or ");
    return gate.kind == GateKind::Nand || gate.kind == GateKind::Nor ? "not (" + joined + ")" : joined;
}

}  // namespace

std::string VhdlText(const Netlist& netlist)
{
    const HdlNames names = VhdlNames(netlist);
    std::string text = "-- " + Summary(netlist) + "\n";
    text += "library ieee;\nuse ieee.std_logic_1164.all;\n\n";
    text += "entity " + names.module + " is\n  port (\n";
    std::vector<std::string> inputs = names.inputs;
    inputs.insert(inputs.end(), names.negated.begin(), names.negated.end());
    text += "    " + Joined(inputs, ", ") + " : in std_logic;\n";
    text += "    " + Joined(names.outputs, ", ") + " : out std_logic\n";
    text += "  );\nend entity;\n\n";
    text += "architecture gatter of " + names.module + " is\n";
    std::vector<std::string> wires;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g)
        if (netlist.gates[g].stage != Stage::Output)
            wires.push_back(names.gates[g]);
    if (!wires.empty())
        text += "  signal " + Joined(wires, ", ") + " : std_logic;\n";
    text += "begin\n";
    for (std::size_t g = 0; g < netlist.gates.size(); ++g)
        text += "  " + names.gates[g] + " <= " + Expression(netlist.gates[g], names) + ";\n";
    for (std::size_t k = 0; k < netlist.outputs.size(); ++k) {
        const Signal& source = netlist.outputs[k].source;
        if (source.kind == Signal::Kind::Gate &&
            names.gates[static_cast<std::size_t>(source.index)] == names.outputs[k])
            continue;
        const std::string value = source.kind == Signal::Kind::Zero  ? "'0'"
                                  : source.kind == Signal::Kind::One ? "'1'"
                                                                     : SignalName(source, names);
        text += "  " + names.outputs[k] + " <= " + value + ";\n";
    }
    return text + "end architecture;\n";
}

}  // namespace termwerk::circuit
