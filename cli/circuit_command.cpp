#include "cli/circuit_command.hpp"

#include "circuit/circuitikz.hpp"
#include "circuit/verilog.hpp"
#include "circuit/vhdl.hpp"
#include "cli/message.hpp"
#include "exact/hazard.hpp"
#include "exact/minimum.hpp"
#include "exact/multi_output.hpp"

namespace termwerk::cli::detail {

namespace circuit = termwerk::circuit;

const char* const kCircuitUsage =
    "  --verilog DATEI  mit --exact: das Minimum als Schaltung aus Gattern, als\n"
    "                 Verilog-Modul (- für die Standardausgabe); bei einer\n"
    "                 PLA-Datei eine Schaltung für alle Ausgänge. Beispiel:\n"
    "                 termwerk-cli --column 11100111 --exact --verilog -\n"
    "  --vhdl DATEI   mit --exact: dieselbe Schaltung als VHDL-Entity\n"
    "  --circuitikz DATEI  mit --exact: dieselbe Schaltung gezeichnet, als\n"
    "                 LaTeX-Dokument mit circuitikz (für pdflatex)\n"
    "  --gatter FORM  die Form der Schaltung: und-oder (Vorgabe, aus der DNF),\n"
    "                 oder-und (aus der KNF, Vorgabe mit --knf), nand (NAND-NAND\n"
    "                 aus der DNF) oder nor (NOR-NOR aus der KNF). Beispiel:\n"
    "                 termwerk-cli --pla examples/volladdierer.pla --exact\n"
    "                 --gatter nand --vhdl volladdierer.vhd\n";

namespace {

circuit::GateForm ParseForm(const std::string& text)
{
    const struct {
        const char* name;
        circuit::GateForm form;
    } forms[] = {
        {"und-oder", circuit::GateForm::AndOr},
        {"oder-und", circuit::GateForm::OrAnd},
        {"nand", circuit::GateForm::NandNand},
        {"nor", circuit::GateForm::NorNor},
    };
    for (const auto& row : forms)
        if (text == row.name)
            return row.form;
    throw BadInput(Message("--gatter kennt und-oder, oder-und, nand und nor, nicht ", text::Quoted(text), "."));
}

}  // namespace

CircuitRequest ReadCircuitRequest(const GivenOptions& given)
{
    CircuitRequest request;
    for (const char* option : {"--verilog", "--vhdl", "--circuitikz"})
        if (const std::string* path = given.Value(option); path && path->empty())
            throw BadInput(Message("Zu ", option, " fehlt der Dateiname (- für die Standardausgabe)."));
    if (const std::string* path = given.Value("--verilog"))
        request.verilog = *path;
    if (const std::string* path = given.Value("--vhdl"))
        request.vhdl = *path;
    if (const std::string* path = given.Value("--circuitikz"))
        request.latex = *path;
    request.form = given.Has("--knf") ? circuit::GateForm::OrAnd : circuit::GateForm::AndOr;
    if (const std::string* form = given.Value("--gatter"))
        request.form = ParseForm(*form);

    if (!request.Any()) {
        if (given.Has("--gatter"))
            throw BadInput("Die Option --gatter gibt es nur zusammen mit --verilog, --vhdl oder --circuitikz.");
        return request;
    }
    const char* option = request.verilog ? "--verilog" : request.vhdl ? "--vhdl" : "--circuitikz";
    if (given.Has("--batch"))
        throw BadInput(Message("Die Option ", option, " geht nicht zusammen mit --batch."));
    if (!given.Has("--exact"))
        throw BadInput(Message("Die Option ", option, " gibt es nur zusammen mit --exact."));
    // Standard output carries one file alone, so that it can be piped on.
    if ((request.verilog == "-") + (request.vhdl == "-") + (request.latex == "-") > 1)
        throw BadInput(
            "Nur eine der Optionen --verilog, --vhdl und --circuitikz kann auf die Standardausgabe schreiben.");
    if (request.ToStdout()) {
        const char* to_stdout = request.verilog == "-" ? "--verilog -"
                                : request.vhdl == "-"  ? "--vhdl -"
                                                       : "--circuitikz -";
        if (given.Has("--all"))
            throw BadInput(Message("Die Option ", to_stdout, " geht nicht zusammen mit --all."));
        if (const std::string* pla = given.Value("--write-pla"); pla && *pla == "-")
            throw BadInput(Message("Die Option ", to_stdout, " geht nicht zusammen mit --write-pla -."));
    }
    return request;
}

namespace {

void WriteNetlist(const CircuitRequest& request, const circuit::Netlist& netlist, std::ostream& out)
{
    if (request.verilog)
        WriteText(*request.verilog, circuit::VerilogText(netlist), out);
    if (request.vhdl)
        WriteText(*request.vhdl, circuit::VhdlText(netlist), out);
    if (request.latex)
        WriteText(*request.latex, circuit::CircuitikzDocument(netlist), out);
}

}  // namespace

void WriteCircuit(const CircuitRequest& request, const FunctionSet& set, bool hazard_free, std::ostream& out)
{
    if (!request.Any())
        return;
    exact::ExactParams params;
    params.count_solutions = false;
    params.record_steps = false;
    const exact::Form form = circuit::CoverForm(request.form);
    std::vector<circuit::NamedCover> covers;
    for (const NamedFunction& named : set.functions) {
        const exact::ExactResult result = hazard_free ? exact::MinimiseHazardFree(named.f, form, params)
                                                      : exact::MinimiseExact(named.f, form, params);
        covers.push_back({named.name, result.cover});
    }
    WriteNetlist(request, circuit::BuildNetlist(set.inputNames, covers, {request.form, false}), out);
}

void WriteSharedCircuit(const CircuitRequest& request, const FunctionSet& set, std::ostream& out)
{
    if (!request.Any())
        return;
    std::vector<exact::TruthFunction> outputs;
    for (const NamedFunction& named : set.functions)
        outputs.push_back(named.f);
    termwerk::exact::MultiOutputParams params;
    params.count_solutions = false;
    const termwerk::exact::MultiOutputResult shared =
        termwerk::exact::MinimiseMultiOutput(outputs, circuit::CoverForm(request.form), params);
    std::vector<circuit::NamedCover> covers;
    for (std::size_t k = 0; k < set.functions.size(); ++k)
        covers.push_back({set.functions[k].name, shared.expressions[k]});
    WriteNetlist(request, circuit::BuildNetlist(set.inputNames, covers, {request.form, false}), out);
}

}  // namespace termwerk::cli::detail
