#include "circuit/netlist.hpp"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "exact/minimum.hpp"

namespace termwerk::circuit {

namespace detail {

// Builds the gates in the order they are asked for, sharing inverters and
// term gates, and puts them in stage order at the end.
class Builder {
public:
    Builder(int n, const CircuitParams& params) : n_(n), params_(params) {}

    // The literal of variable k (A = 0), plain or negated.
    Signal Literal(int k, bool plain)
    {
        if (plain)
            return {Signal::Kind::Input, k};
        if (params_.negated_inputs)
            return {Signal::Kind::NegatedInput, k};
        return Shared(InverterKind(), Stage::Inverter, {{Signal::Kind::Input, k}});
    }

    // The literals of a cube as the form reads it: a product's literals for
    // a DNF, the clause's (case-swapped) literals for a KNF, A first. Each
    // as (variable, plain).
    std::vector<std::pair<int, bool>> Literals(const exact::Cube& cube) const
    {
        std::vector<std::pair<int, bool>> literals;
        const bool dnf = CoverForm(params_.form) == exact::Form::Dnf;
        for (int k = 0; k < n_; ++k) {
            const int bit = 1 << (n_ - 1 - k);
            if ((cube.care & bit) != 0)
                literals.emplace_back(k, ((cube.value & bit) != 0) == dnf);
        }
        return literals;
    }

    Signal Shared(GateKind kind, Stage stage, std::vector<Signal> inputs)
    {
        auto key = std::make_pair(kind, inputs);
        if (const auto it = shared_.find(key); it != shared_.end())
            return {Signal::Kind::Gate, it->second};
        const Signal made = Add(kind, stage, std::move(inputs));
        shared_.emplace(std::move(key), made.index);
        return made;
    }

    Signal Add(GateKind kind, Stage stage, std::vector<Signal> inputs)
    {
        gates_.push_back({kind, stage, std::move(inputs)});
        return {Signal::Kind::Gate, static_cast<int>(gates_.size()) - 1};
    }

    // The gates in stage order, the signals renumbered to match.
    std::vector<Gate> Ordered(std::vector<CircuitOutput>& outputs) const
    {
        std::vector<int> order(gates_.size());
        for (std::size_t g = 0; g < order.size(); ++g)
            order[g] = static_cast<int>(g);
        // The inverters in variable order, the other gates as they were asked for.
        const auto rank = [&](int g) {
            const Gate& gate = gates_[static_cast<std::size_t>(g)];
            return std::make_pair(gate.stage, gate.stage == Stage::Inverter ? gate.inputs.front().index : 0);
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return rank(a) < rank(b); });
        std::vector<int> new_index(gates_.size());
        for (std::size_t at = 0; at < order.size(); ++at)
            new_index[static_cast<std::size_t>(order[at])] = static_cast<int>(at);
        const auto renumber = [&](Signal& s) {
            if (s.kind == Signal::Kind::Gate)
                s.index = new_index[static_cast<std::size_t>(s.index)];
        };
        std::vector<Gate> gates;
        for (const int g : order) {
            gates.push_back(gates_[static_cast<std::size_t>(g)]);
            for (Signal& s : gates.back().inputs)
                renumber(s);
        }
        for (CircuitOutput& output : outputs)
            renumber(output.source);
        return gates;
    }

    GateKind InverterKind() const
    {
        switch (params_.form) {
        case GateForm::NandNand: return GateKind::Nand;
        case GateForm::NorNor: return GateKind::Nor;
        default: return GateKind::Not;
        }
    }

private:
    int n_;
    const CircuitParams& params_;
    std::vector<Gate> gates_;
    std::map<std::pair<GateKind, std::vector<Signal>>, int> shared_;
};

// The gate kinds of a form: the term gates' and the output gates'.
std::pair<GateKind, GateKind> Kinds(GateForm form)
{
    switch (form) {
    case GateForm::AndOr: return {GateKind::And, GateKind::Or};
    case GateForm::OrAnd: return {GateKind::Or, GateKind::And};
    case GateForm::NandNand: return {GateKind::Nand, GateKind::Nand};
    case GateForm::NorNor: return {GateKind::Nor, GateKind::Nor};
    }
    return {GateKind::And, GateKind::Or};
}

Signal OutputSignal(Builder& builder, const std::vector<exact::Cube>& cover, GateForm form)
{
    const bool dnf = CoverForm(form) == exact::Form::Dnf;
    // An empty DNF is 0 and an empty KNF is 1; the empty cube is the
    // product 1 or the clause 0, which decides the whole cover.
    const Signal empty_cover{dnf ? Signal::Kind::Zero : Signal::Kind::One, 0};
    const Signal empty_cube{dnf ? Signal::Kind::One : Signal::Kind::Zero, 0};
    if (cover.empty())
        return empty_cover;
    if (std::any_of(cover.begin(), cover.end(), [](const exact::Cube& c) { return c.care == 0; }))
        return empty_cube;

    const auto [term_kind, output_kind] = Kinds(form);
    const bool inverted = form == GateForm::NandNand || form == GateForm::NorNor;
    if (cover.size() == 1) {
        const auto literals = builder.Literals(cover.front());
        if (literals.size() == 1)
            return builder.Literal(literals.front().first, literals.front().second);
        std::vector<Signal> inputs;
        for (const auto& [k, plain] : literals)
            inputs.push_back(builder.Literal(k, plain));
        const Signal term = builder.Shared(term_kind, Stage::Term, std::move(inputs));
        return inverted ? builder.Add(output_kind, Stage::Output, {term}) : term;
    }
    std::vector<Signal> terms;
    for (const exact::Cube& cube : cover) {
        const auto literals = builder.Literals(cube);
        if (literals.size() == 1) {
            // The output gate of an inverted form takes the term's
            // complement: for one literal, the other literal.
            const auto [k, plain] = literals.front();
            terms.push_back(builder.Literal(k, inverted ? !plain : plain));
            continue;
        }
        std::vector<Signal> inputs;
        for (const auto& [k, plain] : literals)
            inputs.push_back(builder.Literal(k, plain));
        terms.push_back(builder.Shared(term_kind, Stage::Term, std::move(inputs)));
    }
    return builder.Add(output_kind, Stage::Output, std::move(terms));
}

}  // namespace detail

Netlist BuildNetlist(const std::vector<std::string>& input_names, const std::vector<NamedCover>& outputs,
                     const CircuitParams& params)
{
    const int n = static_cast<int>(input_names.size());
    if (n < 1 || n > exact::kExactMaxVariables)
        throw std::invalid_argument("a circuit has 1 to 8 inputs");
    detail::Builder builder(n, params);
    Netlist netlist;
    netlist.form = params.form;
    netlist.negated_inputs = params.negated_inputs;
    netlist.input_names = input_names;
    for (const NamedCover& output : outputs)
        netlist.outputs.push_back({output.name, detail::OutputSignal(builder, output.cover, params.form)});
    netlist.gates = builder.Ordered(netlist.outputs);
    return netlist;
}

Netlist MinimumNetlist(const std::vector<std::string>& input_names, const std::vector<NamedFunction>& functions,
                       const CircuitParams& params)
{
    exact::ExactParams exact;
    exact.count_solutions = false;
    exact.record_steps = false;
    std::vector<NamedCover> covers;
    for (const NamedFunction& named : functions)
        covers.push_back({named.name, exact::MinimiseExact(named.f, CoverForm(params.form), exact).cover});
    return BuildNetlist(input_names, covers, params);
}

CircuitCost Cost(const Netlist& netlist)
{
    CircuitCost cost;
    std::vector<int> depth(netlist.gates.size(), 0);
    const auto depth_of = [&](const Signal& s) {
        return s.kind == Signal::Kind::Gate ? depth[static_cast<std::size_t>(s.index)] : 0;
    };
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        ++cost.gates;
        cost.gate_inputs += static_cast<int>(gate.inputs.size());
        for (const Signal& s : gate.inputs)
            depth[g] = std::max(depth[g], depth_of(s));
        ++depth[g];
    }
    for (const CircuitOutput& output : netlist.outputs)
        cost.levels = std::max(cost.levels, depth_of(output.source));
    return cost;
}

std::vector<bool> Evaluate(const Netlist& netlist, int row)
{
    const int n = netlist.Inputs();
    std::vector<bool> value(netlist.gates.size(), false);
    const auto of = [&](const Signal& s) {
        switch (s.kind) {
        case Signal::Kind::Input: return ((row >> (n - 1 - s.index)) & 1) != 0;
        case Signal::Kind::NegatedInput: return ((row >> (n - 1 - s.index)) & 1) == 0;
        case Signal::Kind::Gate: return static_cast<bool>(value[static_cast<std::size_t>(s.index)]);
        case Signal::Kind::Zero: return false;
        case Signal::Kind::One: return true;
        }
        return false;
    };
    // Stage order is an order of evaluation: each gate reads only inputs or
    // gates of an earlier stage.
    for (std::size_t g = 0; g < netlist.gates.size(); ++g) {
        const Gate& gate = netlist.gates[g];
        const bool all = std::all_of(gate.inputs.begin(), gate.inputs.end(), of);
        const bool any = std::any_of(gate.inputs.begin(), gate.inputs.end(), of);
        switch (gate.kind) {
        case GateKind::Not: value[g] = !of(gate.inputs.front()); break;
        case GateKind::And: value[g] = all; break;
        case GateKind::Or: value[g] = any; break;
        case GateKind::Nand: value[g] = !all; break;
        case GateKind::Nor: value[g] = !any; break;
        }
    }
    std::vector<bool> outputs;
    for (const CircuitOutput& output : netlist.outputs)
        outputs.push_back(of(output.source));
    return outputs;
}

const char* FormName(GateForm form)
{
    switch (form) {
    case GateForm::AndOr: return "UND-ODER";
    case GateForm::OrAnd: return "ODER-UND";
    case GateForm::NandNand: return "NAND-NAND";
    case GateForm::NorNor: return "NOR-NOR";
    }
    return "";
}

}  // namespace termwerk::circuit
