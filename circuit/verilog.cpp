#include "circuit/verilog.hpp"

#include "circuit/hdl_names.hpp"
#include "circuit/summary.hpp"

namespace termwerk::circuit {

namespace {

const char* Primitive(GateKind kind)
{
    switch (kind) {
    case GateKind::Not: return "not";
    case GateKind::And: return "and";
    case GateKind::Or: return "or";
    case GateKind::Nand: return "nand";
    case GateKind::Nor: return "nor";
    }
    return "";
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string VerilogText(const Netlist& netlist)
{
    const HdlNames names = VerilogNames(netlist);
    std::string text = "// " + Summary(netlist) + "\n";
    std::vector<std::string> ports = names.inputs;
    ports.insert(ports.end(), names.negated.begin(), names.negated.end());
    ports.insert(ports.end(), names.outputs.begin(), names.outputs.end());
    text += "module " + names.module + " (" + Joined(ports) + ");\n";
    std::vector<std::string> inputs = names.inputs;
    inputs.insert(inputs.end(), names.negated.begin(), names.negated.end());
    text += "  input " + Joined(inputs) + ";\n";
    text += "  output " + Joined(names.outputs) + ";\n";
    std::vector<std::string> wires;
    for (std::size_t g = 0; g < netlist.gates.size(); ++g)
        if (netlist.gates[g].stage != Stage::Output)
            wires.push_back(names.gates[g]);
    if (!wires.empty())
        text += "  wire " + Joined(wires) + ";\n";
    text += "\n";
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        std::vector<std::string> pins = {names.gates[g]};
        for (const Signal& input : gate.inputs)
            pins.push_back(SignalName(input, names));
        if (gate.kind != GateKind::Not && gate.inputs.size() == 1)
            pins.push_back(pins.back());
        text += "  " + std::string(Primitive(gate.kind)) + " (" + Joined(pins) + ");\n";
    }
    for (std::size_t k = 0; k < netlist.outputs.size(); ++k) {
        const Signal& source = netlist.outputs[k].source;
        if (source.kind == Signal::Kind::Gate &&
            names.gates[static_cast<std::size_t>(source.index)] == names.outputs[k])
            continue;
        const std::string value = source.kind == Signal::Kind::Zero  ? "1'b0"
                                  : source.kind == Signal::Kind::One ? "1'b1"
                                                                     : SignalName(source, names);
        text += "  assign " + names.outputs[k] + " = " + value + ";\n";
    }
    return text + "endmodule\n";
}

}  // namespace termwerk::circuit
