#pragma once
// The method behind a proved minimum told in German, one entry per step in
// the order it ran: the prime terms, each reduction of the chart, the search
// over the cyclic rest and the result. Plain strings, so the texts can be
// checked without a window.

#include <string>
#include <vector>

#include "exact/minimum.hpp"

namespace termwerk::pages {

struct StepEntry {
    std::string title;   // one line for the list of steps
    std::string detail;  // the step's figures, one fact a line
    int step = -1;       // index into ExactResult::steps; -1 for the prime terms (the chart before any step)
};

std::vector<StepEntry> DescribeSteps(const exact::ExactResult& result);

// The chart after step `step` of result.steps; step -1 is the chart before
// any step: every prime open, none chosen, every row of the on-set open.
exact::ChartState ChartAfter(const exact::ExactResult& result, int step);

// An essential step is primary when no row or term was struck before it: its
// term is essential in the chart of all primes (a Kernprimimplikant). Later
// ones are forced only in the reduced chart.
bool IsPrimaryEssential(const exact::ExactResult& result, int step);

// A term as the chart and the texts write it: a product "a*B" for a DNF, a
// clause "(A+b)" for a KNF; the empty cube is the constant "1" (DNF) or "0" (KNF).
std::string TermText(const exact::Cube& cube, int n, exact::Form form);

// The words that differ between the two forms. The chart's columns are
// the rows of the truth table it covers; the texts call them as the chart
// does ("Minterm 5"), since the chart's own rows are the terms.
struct FormWords {
    const char* prime;      // "Primimplikant"
    const char* primes;     // "Primimplikanten"
    const char* essential;  // "Kernprimimplikant"
    const char* chart;      // "Primimplikantentafel"
    const char* rows;       // "1-Zeilen": the rows of the truth table
    const char* column;     // "Minterm": one of them as a column of the chart
    const char* columns;    // "Minterme"
};
FormWords WordsFor(exact::Form form);

}  // namespace termwerk::pages
