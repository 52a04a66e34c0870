#pragma once
// The proved minimum as a two-level circuit of gates, as a value: the
// netlist a page draws (circuit/layout.hpp) and the exporters write
// (verilog.hpp, vhdl.hpp, circuitikz.hpp).
//
// Four forms, as the textbooks build them:
//   UND-ODER   the DNF: one AND gate per product, one OR gate per output;
//   ODER-UND   the KNF: one OR gate per clause, one AND gate per output;
//   NAND-NAND  the DNF by De Morgan: f = NAND(NAND(product literals) ...);
//   NOR-NOR    the KNF by De Morgan: f = NOR(NOR(clause literals) ...).
// A negated literal comes from a NOT gate (in the NAND and NOR forms a
// NAND or NOR with one input, so that the circuit holds a single kind of
// gate) or, with `negated_inputs`, from the input's complement, as when a
// flip-flop offers both.
//
// A term of one literal needs no first-level gate: in UND-ODER and ODER-UND
// the literal goes straight into the output gate; in NAND-NAND and NOR-NOR
// the output gate needs the term's complement, which is the complemented
// literal (a NOT gate or a negated input). An output of one term with two
// or more literals needs its first-level gate inverted again in the NAND
// and NOR forms: a one-input NAND (NOR) as the output gate. An output of a
// single literal is that literal; a constant output is the constant.
//
// With several outputs a first-level gate is built once per product (or
// clause) and feeds every output whose cover holds it.

#include <string>
#include <vector>

#include "exact/cube.hpp"
#include "exact/function.hpp"

namespace termwerk::circuit {

enum class GateForm { AndOr, OrAnd, NandNand, NorNor };

// The cover a form is built from: DNF for AND-OR and NAND-NAND, KNF for the
// others.
constexpr exact::Form CoverForm(GateForm form)
{
    return form == GateForm::AndOr || form == GateForm::NandNand ? exact::Form::Dnf : exact::Form::Knf;
}

// A NOT gate is kind Not in the AND-OR and OR-AND forms and a Nand or Nor
// with a single input in the others.
enum class GateKind { Not, And, Or, Nand, Nor };

// What drives a wire.
struct Signal {
    enum class Kind { Input, NegatedInput, Gate, Zero, One };
    Kind kind = Kind::Zero;
    int index = 0;  // the input (A = 0) or the gate

    bool operator==(const Signal&) const = default;
    auto operator<=>(const Signal&) const = default;
};

// Where a gate stands in the two levels: the input inverters, the gates of
// the products (clauses), the output gates.
enum class Stage { Inverter, Term, Output };

struct Gate {
    GateKind kind = GateKind::And;
    Stage stage = Stage::Term;
    std::vector<Signal> inputs;  // in variable order for a term gate, in cover order for an output gate

    bool operator==(const Gate&) const = default;
};

struct CircuitOutput {
    std::string name;
    Signal source;

    bool operator==(const CircuitOutput&) const = default;
};

struct Netlist {
    GateForm form = GateForm::AndOr;
    bool negated_inputs = false;
    std::vector<std::string> input_names;  // one per variable, A first
    std::vector<Gate> gates;               // inverters, then term gates, then output gates
    std::vector<CircuitOutput> outputs;

    int Inputs() const { return static_cast<int>(input_names.size()); }
    bool operator==(const Netlist&) const = default;
};

struct CircuitParams {
    GateForm form = GateForm::AndOr;
    bool negated_inputs = false;
};

// One output: its name and its cover in CoverForm(params.form).
struct NamedCover {
    std::string name;
    std::vector<exact::Cube> cover;
};

// The circuit of the covers over the named inputs (input_names.size() is n,
// 1 .. 8). Throws std::invalid_argument for another n.
Netlist BuildNetlist(const std::vector<std::string>& input_names, const std::vector<NamedCover>& outputs,
                     const CircuitParams& params);

// One function to be built: its name and the function (free rows allowed).
struct NamedFunction {
    std::string name;
    exact::TruthFunction f;
};

// The circuit of the proved minimum of every function (exact/minimum.hpp),
// each in CoverForm(params.form). All functions have n = input_names.size().
Netlist MinimumNetlist(const std::vector<std::string>& input_names, const std::vector<NamedFunction>& functions,
                       const CircuitParams& params);

// What a circuit costs, as the textbooks count it: every gate (inverters
// included), every gate input, and the gates on the longest path from an
// input to an output. An inverter counts one input also where it is a NAND
// or NOR whose inputs are tied together.
struct CircuitCost {
    int gates = 0;
    int gate_inputs = 0;
    int levels = 0;

    bool operator==(const CircuitCost&) const = default;
};

CircuitCost Cost(const Netlist& netlist);

// The value of every output on one row (A is the row's highest bit, as in
// the table), one per output; for the page's live values and the tests.
std::vector<bool> Evaluate(const Netlist& netlist, int row);

// "UND-ODER", "ODER-UND", "NAND-NAND", "NOR-NOR".
const char* FormName(GateForm form);

}  // namespace termwerk::circuit
