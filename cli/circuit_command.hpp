#pragma once
// --verilog, --vhdl and --circuitikz: the proved minimum of every function (all outputs of
// a PLA file) as one two-level circuit, in the form --gatter names.

#include <iosfwd>
#include <optional>
#include <string>

#include "circuit/netlist.hpp"
#include "cli/file_commands.hpp"
#include "cli/options.hpp"

namespace termwerk::cli::detail {

// The options' lines for --help.
extern const char* const kCircuitUsage;

struct CircuitRequest {
    std::optional<std::string> verilog;  // a path, or "-" for stdout
    std::optional<std::string> vhdl;     // a path, or "-" for stdout
    std::optional<std::string> latex;    // --circuitikz: a path, or "-" for stdout
    termwerk::circuit::GateForm form = termwerk::circuit::GateForm::AndOr;

    bool Any() const { return verilog || vhdl || latex; }
    // The file goes to stdout, which then carries it alone.
    bool ToStdout() const { return verilog == "-" || vhdl == "-" || latex == "-"; }
};

// Throws BadInput for an unknown form, an empty file name, and these options
// without --exact or with options they exclude.
CircuitRequest ReadCircuitRequest(const GivenOptions& given);

// Writes the files the request names; with hazard_free the circuit of the
// minimal hazard-free covers. Throws WriteFailed.
void WriteCircuit(const CircuitRequest& request, const FunctionSet& set, bool hazard_free, std::ostream& out);

// The same for --gemeinsam: the circuit of the outputs' shared minimum, in
// which a term several outputs use is one gate.
void WriteSharedCircuit(const CircuitRequest& request, const FunctionSet& set, std::ostream& out);

}  // namespace termwerk::cli::detail
