#pragma once
// The report blocks and the texts they are built from.

#include <string>

#include "engine/term.hpp"
#include "window_ops.hpp"

extern std::string DnfText;    // last canonical DNF line
extern std::string KnfText;    // last canonical KNF line
extern std::string Separator;  // closes every report block: 161 '-'

// Builds Separator; the window does this once when it is created.
void BuildSeparator();

// "AbC" with '*' gives "A*b*C".
std::string JoinLiterals(const Term& term, char op);

// Removes every blank, keeping the order of the other characters.
void StripBlanks(std::string& text);

// Write one report block each for the expression in ExprBuffer, reducing it.
void ReportDnf(MinimiseWindow& window);
void ReportKnf(MinimiseWindow& window);
