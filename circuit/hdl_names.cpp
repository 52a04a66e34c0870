#include "circuit/hdl_names.hpp"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <string_view>

namespace termwerk::circuit {

namespace detail {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The keywords of Verilog 2005 (IEEE 1364, annex B). Plain arrays rather
// than sets: a set is built before main in every process, an array costs
// nothing until a name is checked.
constexpr std::string_view kVerilogKeywords[] = {
    "always",
    "and",
    "assign",
    "automatic",
    "begin",
    "buf",
    "bufif0",
    "bufif1",
    "case",
    "casex",
    "casez",
    "cell",
    "cmos",
    "config",
    "deassign",
    "default",
    "defparam",
    "design",
    "disable",
    "edge",
    "else",
    "end",
    "endcase",
    "endconfig",
    "endfunction",
    "endgenerate",
    "endmodule",
    "endprimitive",
    "endspecify",
    "endtable",
    "endtask",
    "event",
    "for",
    "force",
    "forever",
    "fork",
    "function",
    "generate",
    "genvar",
    "highz0",
    "highz1",
    "if",
    "ifnone",
    "incdir",
    "include",
    "initial",
    "inout",
    "input",
    "instance",
    "integer",
    "join",
    "large",
    "liblist",
    "library",
    "localparam",
    "macromodule",
    "medium",
    "module",
    "nand",
    "negedge",
    "nmos",
    "nor",
    "noshowcancelled",
    "not",
    "notif0",
    "notif1",
    "or",
    "output",
    "parameter",
    "pmos",
    "posedge",
    "primitive",
    "pull0",
    "pull1",
    "pulldown",
    "pullup",
    "pulsestyle_onevent",
    "pulsestyle_ondetect",
    "rcmos",
    "real",
    "realtime",
    "reg",
    "release",
    "repeat",
    "rnmos",
    "rpmos",
    "rtran",
    "rtranif0",
    "rtranif1",
    "scalared",
    "showcancelled",
    "signed",
    "small",
    "specify",
    "specparam",
    "strong0",
    "strong1",
    "supply0",
    "supply1",
    "table",
    "task",
    "time",
    "tran",
    "tranif0",
    "tranif1",
    "tri",
    "tri0",
    "tri1",
    "triand",
    "trior",
    "trireg",
    "unsigned",
    "use",
    "uwire",
    "vectored",
    "wait",
    "wand",
    "weak0",
    "weak1",
    "while",
    "wire",
    "wor",
    "xnor",
    "xor",
};

// The reserved words of VHDL 2008 (IEEE 1076, 15.10), lower case.
constexpr std::string_view kVhdlKeywords[] = {
    "abs",
    "access",
    "after",
    "alias",
    "all",
    "and",
    "architecture",
    "array",
    "assert",
    "assume",
    "assume_guarantee",
    "attribute",
    "begin",
    "block",
    "body",
    "buffer",
    "bus",
    "case",
    "component",
    "configuration",
    "constant",
    "context",
    "cover",
    "default",
    "disconnect",
    "downto",
    "else",
    "elsif",
    "end",
    "entity",
    "exit",
    "fairness",
    "file",
    "for",
    "force",
    "function",
    "generate",
    "generic",
    "group",
    "guarded",
    "if",
    "impure",
    "in",
    "inertial",
    "inout",
    "is",
    "label",
    "library",
    "linkage",
    "literal",
    "loop",
    "map",
    "mod",
    "nand",
    "new",
    "next",
    "nor",
    "not",
    "null",
    "of",
    "on",
    "open",
    "or",
    "others",
    "out",
    "package",
    "parameter",
    "port",
    "postponed",
    "procedure",
    "process",
    "property",
    "protected",
    "pure",
    "range",
    "record",
    "register",
    "reject",
    "release",
    "rem",
    "report",
    "restrict",
    "restrict_guarantee",
    "return",
    "rol",
    "ror",
    "select",
    "sequence",
    "severity",
    "shared",
    "signal",
    "sla",
    "sll",
    "sra",
    "srl",
    "strong",
    "subtype",
    "then",
    "to",
    "transport",
    "type",
    "unaffected",
    "units",
    "until",
    "use",
    "variable",
    "vmode",
    "vprop",
    "vunit",
    "wait",
    "when",
    "while",
    "with",
    "xnor",
    "xor",
};

// Printable ASCII other than the blank: what both languages' escaped
// identifiers hold.
std::string Printable(const std::string& name)
{
    std::string text;
    for (const char c : name)
        text += c > ' ' && c < 127 ? c : '_';
    return text.empty() ? "_" : text;
}

template <std::size_t N>
bool IsKeyword(const std::string_view (&keywords)[N], std::string_view text)
{
    return std::find(std::begin(keywords), std::end(keywords), text) != std::end(keywords);
}

bool PlainVerilog(const std::string& text)
{
    if (text.empty() || !(IsLetter(text[0]) || text[0] == '_'))
        return false;
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsLetter(c) || IsDigit(c) || c == '_' || c == '$'; }) &&
           !IsKeyword(kVerilogKeywords, text);
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// letter { [ underline ] letter_or_digit }
bool PlainVhdl(const std::string& text)
{
    if (text.empty() || !IsLetter(text[0]) || text.back() == '_')
        return false;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (!(IsLetter(c) || IsDigit(c) || c == '_') || (c == '_' && text[i - 1] == '_'))
            return false;
    }
    return !IsKeyword(kVhdlKeywords, Lower(text));
}

// Gives each name its identifier in turn, making each one unique.
class Namer {
public:
    explicit Namer(bool vhdl) : vhdl_(vhdl) {}

    std::string Name(const std::string& wanted)
    {
        const std::string base = Printable(wanted);
        std::string text = base;
        for (int suffix = 2; used_.count(Key(text)) != 0; ++suffix)
            text = base + "_" + std::to_string(suffix);
        used_.insert(Key(text));
        if (vhdl_) {
            if (PlainVhdl(text))
                return text;
            std::string extended = "\\";
            for (const char c : text)
                extended += c == '\\' ? std::string("\\\\") : std::string(1, c);
            return extended + "\\";
        }
        // An escaped identifier ends at the next blank, which the writer's
        // separators must then leave in place.
        return PlainVerilog(text) ? text : "\\" + text + " ";
    }

private:
    std::string Key(const std::string& text) const { return vhdl_ ? Lower(text) : text; }

    bool vhdl_;
    std::set<std::string> used_;
};

HdlNames Names(const Netlist& netlist, bool vhdl)
{
    Namer namer(vhdl);
    HdlNames names;
    names.module = namer.Name("schaltung");
    for (const std::string& input : netlist.input_names)
        names.inputs.push_back(namer.Name(input));
    for (const CircuitOutput& output : netlist.outputs)
        names.outputs.push_back(namer.Name(output.name));
    if (netlist.negated_inputs)
        for (const std::string& input : netlist.input_names)
            names.negated.push_back(namer.Name(input + "_n"));
    names.gates.assign(netlist.gates.size(), "");
    for (std::size_t k = 0; k < netlist.outputs.size(); ++k) {
        const Signal& source = netlist.outputs[k].source;
        if (source.kind == Signal::Kind::Gate &&
            netlist.gates[static_cast<std::size_t>(source.index)].stage == Stage::Output)
            names.gates[static_cast<std::size_t>(source.index)] = names.outputs[k];
    }
    for (std::size_t g = 0; g < names.gates.size(); ++g)
        if (names.gates[g].empty())
            names.gates[g] = namer.Name("g" + std::to_string(g + 1));
    return names;
}

}  // namespace detail

HdlNames VerilogNames(const Netlist& netlist) { return detail::Names(netlist, false); }
HdlNames VhdlNames(const Netlist& netlist) { return detail::Names(netlist, true); }

std::string SignalName(const Signal& signal, const HdlNames& names)
{
    const auto at = static_cast<std::size_t>(signal.index);
    switch (signal.kind) {
    case Signal::Kind::Input: return names.inputs[at];
    case Signal::Kind::NegatedInput: return names.negated[at];
    case Signal::Kind::Gate: return names.gates[at];
    case Signal::Kind::Zero:
    case Signal::Kind::One: return "";
    }
    return "";
}

}  // namespace termwerk::circuit
