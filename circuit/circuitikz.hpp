#pragma once
// The circuit's drawing (circuit/layout.hpp) for LaTeX: a circuitikz
// picture with the symbols of DIN EN 60617 (a box with "&", "≥1" or "1",
// a circle on the output for a negation), the wires, circuitikz's dots
// where a net branches, and the names of inputs and outputs. Needs only
// circuitikz (Debian: texlive-pictures); pdflatex compiles the document.

#include <string>

#include "circuit/netlist.hpp"

namespace termwerk::circuit {

// The circuitikz environment alone, for a document of one's own (it needs
// \usepackage{circuitikz}).
std::string CircuitikzPicture(const Netlist& netlist);

// A whole document whose page is the size of the picture.
std::string CircuitikzDocument(const Netlist& netlist);

// Text for LaTeX's text mode: its special characters written as commands.
std::string LatexText(const std::string& text);

}  // namespace termwerk::circuit
