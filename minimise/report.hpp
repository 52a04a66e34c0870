#pragma once
// The report blocks and the texts they are built from.

#include <string>
#include <vector>

#include "engine/term.hpp"
#include "report_run.hpp"

extern const std::string Separator;  // closes every report block: 161 '-'

// "AbC" with '*' gives "A*b*C".
std::string JoinLiterals(const Term& term, char op);

// Removes every blank, keeping the order of the other characters.
void StripBlanks(std::string& text);

// The report's expression lines for the first count terms of a table:
// canonical "Q =  (a*b*c) + (a*b*C)" and "Q = (A+b+c) * (a+B+C)"; minimised
// (blanks dropped, single literals bare) "Q =  (a*b) + C", "Q = (b+c) * A",
// and "Q = 1" when the DNF's first term has no letter left.
std::string CanonicalDnfLine(const TermTable& terms, int count);
std::string CanonicalKnfLine(const TermTable& terms, int count);
std::string MinimisedDnfLine(const TermTable& terms, int count);
std::string MinimisedKnfLine(const TermTable& terms, int count);

// Puts the expression of a line into the run's ExprBuffer as the reduction
// reads it: "Q =  (a*b) + C" becomes "(a*b)+C".
void LoadExpression(ReportRun& run, const std::string& line);

// Reduces an expression in place; returns the number of operands dropped.
using ReduceStep = int (*)(std::string& expression, int n, char separator);

// Append one report block each to `report`: the heading, the canonical line
// the run made (CanonicalDnfLine, CanonicalKnfLine) and the run's ExprBuffer
// after reducing it for n variables.
void ReportDnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
               ReduceStep reduce);
void ReportKnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
               ReduceStep reduce);
