#pragma once
// The command line's answers from the exact library: the proved minimum
// (--exact, --all) and the verdict on a typed expression (--check).

#include <iosfwd>
#include <string>

#include "exact/function.hpp"
#include "exact/minimum.hpp"

namespace termwerk::cli::detail {

// The options' lines for --help, with an example each.
extern const char* const kExactUsage;

// "Minimale disjunktive Normalform (3 Terme, 6 Literale, bewiesen minimal,
// 2 Lösungen):" for a result (KNF: "konjunktive"); with hazard_free
// "Minimale hasardfreie disjunktive Normalform (…):".
std::string ExactHeading(const exact::ExactResult& result, bool hazard_free = false);

// --exact: the heading and "Q = ..." for the DNF and, with knf, the KNF;
// with all, every minimal solution (up to 1000) instead of one; with
// hazard_free (--hasardfrei), the minimal hazard-free forms instead.
void WriteExact(const exact::TruthFunction& f, bool knf, bool all, bool hazard_free, std::ostream& out);

// --check: the verdict lines and, for a DNF or KNF equal to the function,
// its static hazards (exact/hazard.hpp) on out, or the reading error on err (one line,
// prefixed like every error). Returns 0 when equal, kCliNotEqual when not,
// 2 (kCliBadInput) for bad expression text. `knf` prefers the KNF reading of
// an expression that is both.
int WriteCheck(const exact::TruthFunction& f, const std::string& expression, bool knf, std::ostream& out,
               std::ostream& err);

}  // namespace termwerk::cli::detail
