#include "circuit/circuitikz.hpp"

#include <cstdio>

#include "circuit/layout.hpp"
#include "circuit/summary.hpp"

namespace termwerk::circuit {

namespace {

// One grid unit in centimetres: pins of a gate are two units apart.
constexpr double kUnit = 0.3;
// The negation circle's radius, in units.
constexpr double kCircle = 0.35;

std::string Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// A grid point in TikZ's coordinates (y upwards).
std::string At(double x, double y) { return "(" + Number(x) + "," + Number(-y) + ")"; }
std::string At(Point p) { return At(p.x, p.y); }

const char* Symbol(GateKind kind)
{
    switch (kind) {
    case GateKind::And:
    case GateKind::Nand: return "\\&";
    case GateKind::Or:
    case GateKind::Nor: return "$\\geq 1$";
    case GateKind::Not: return "1";
    }
    return "";
}

bool Negating(GateKind kind) { return kind == GateKind::Not || kind == GateKind::Nand || kind == GateKind::Nor; }

}  // namespace

std::string LatexText(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}': out += std::string("\\") + c; break;
        case '~': out += "\\textasciitilde{}"; break;
        case '^': out += "\\textasciicircum{}"; break;
        case '\\': out += "\\textbackslash{}"; break;
        case '<': out += "\\textless{}"; break;
        case '>': out += "\\textgreater{}"; break;
        case '|': out += "\\textbar{}"; break;
        default: out += c;
        }
    }
    return out;
}

std::string CircuitikzPicture(const Netlist& netlist)
{
    const Layout layout = LayoutOf(netlist);
    std::string t = "% " + Summary(netlist) + "\n";
    t += "\\begin{circuitikz}[x=" + Number(kUnit) + "cm,y=" + Number(kUnit) + "cm,font=\\sffamily\\small]\n";
    for (const GateBox& box : layout.boxes) {
        // The circle sits on the output edge, inside the box's extent.
        const double right = box.x + box.width - (Negating(box.kind) ? 2 * kCircle : 0.0);
        t += "  \\draw[thick] " + At(box.x, box.y) + " rectangle " + At(right, box.y + box.height) + ";\n";
        t += "  \\node[below] at " + At((box.x + right) / 2, box.y) + " {" + Symbol(box.kind) + "};\n";
        if (Negating(box.kind))
            t += "  \\draw[thick] " + At(right + kCircle, box.out.y) + " circle[radius=" + Number(kCircle) + "];\n";
    }
    for (const Wire& w : layout.wires)
        t += "  \\draw " + At(w.from) + " -- " + At(w.to) + ";\n";
    for (const Point& dot : layout.dots)
        t += "  \\node[circ] at " + At(dot) + " {};\n";
    for (const Label& label : layout.labels) {
        const std::string text = "\\textsf{" + LatexText(label.text) + "}";
        switch (label.kind) {
        case Label::Kind::Input: t += "  \\node[above] at " + At(label.at) + " {" + text + "};\n"; break;
        case Label::Kind::NegatedInput:
            t += "  \\node[above] at " + At(label.at) + " {$\\overline{\\mbox{" + text + "}}$};\n";
            break;
        case Label::Kind::Output: t += "  \\node[right] at " + At(label.at) + " {" + text + "};\n"; break;
        case Label::Kind::Constant: t += "  \\node[left] at " + At(label.at) + " {" + text + "};\n"; break;
        }
    }
    return t + "\\end{circuitikz}\n";
}

std::string CircuitikzDocument(const Netlist& netlist)
{
    const Layout layout = LayoutOf(netlist);
    // Room for the names left of the picture's right end and above it.
    const double width = (layout.width + 12) * kUnit + 2, height = (layout.height + 2) * kUnit + 2;
    return "\\documentclass{article}\n\\usepackage[utf8]{inputenc}\n"
           "\\usepackage[paperwidth=" +
           Number(width) + "cm,paperheight=" + Number(height) +
           "cm,margin=1cm]{geometry}\n\\usepackage{circuitikz}\n\\pagestyle{empty}\n"
           "\\setlength{\\parindent}{0pt}\n\\begin{document}\n" +
           CircuitikzPicture(netlist) + "\\end{document}\n";
}

}  // namespace termwerk::circuit
