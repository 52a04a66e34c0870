#pragma once
// The report blocks and the texts they are built from.

#include <string>
#include <vector>

#include "engine/term.hpp"
#include "report_run.hpp"
#include "steps.hpp"

namespace termwerk::minimise {

extern const std::string Separator;  // closes every report block: 161 '-'

// "AbC" with '*' gives "A*b*C".
std::string JoinLiterals(const engine::Term& term, char op);

namespace detail {

// Removes every blank, keeping the order of the other characters.
void StripBlanks(std::string& text);

}  // namespace detail

// The report's expression lines for the first count terms of a table:
// canonical "Q =  (a*b*c) + (a*b*C)" and "Q = (A+b+c) * (a+B+C)"; minimised
// (blanks dropped, single literals bare) "Q =  (a*b) + C", "Q = (b+c) * A",
// and "Q = 1" when the DNF's first term has no letter left.
std::string CanonicalDnfLine(const engine::TermTable& terms, int count);
std::string CanonicalKnfLine(const engine::TermTable& terms, int count);
std::string MinimisedDnfLine(const engine::TermTable& terms, int count);
std::string MinimisedKnfLine(const engine::TermTable& terms, int count);

// Puts the expression of a line into the run's ExprBuffer as the report
// writes it after "Q = ": "Q =  (a*b) + C" becomes "(a*b)+C".
void LoadExpression(ReportRun& run, const std::string& line);

namespace detail {

// Append one report block each to `report`: the heading, the canonical line
// the run made (CanonicalDnfLine, CanonicalKnfLine) and the minimised line of
// the first count merged terms after reducing them for n variables. Return
// the terms kept, in order; the run's ExprBuffer holds their expression.
engine::TermTable ReportDnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
                            const engine::TermTable& terms, int count, ReduceStep reduce);
engine::TermTable ReportKnf(std::vector<std::string>& report, int n, ReportRun& run, const std::string& canonicalLine,
                            const engine::TermTable& terms, int count, ReduceStep reduce);

}  // namespace detail

}  // namespace termwerk::minimise
