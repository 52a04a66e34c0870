/*
 * Puts results of the exact library into German text for one function at a time. WriteExact
 * minimises once for each form asked for and prints the line from ExactHeading above the covers,
 * while WriteCheck judges a typed expression and, when it equals the function, adds its static
 * hazards through HazardLines. Nothing is kept between calls. Results go to out, and a reading
 * error goes to err with a status instead of an exception.
 */
#include "exact_output.hpp"

#include <ostream>
#include <vector>

#include "exit_status.hpp"
#include "exact/checker.hpp"
#include "exact/expression.hpp"
#include "exact/hazard.hpp"
#include "exact/text.hpp"
#include "text/counted.hpp"

namespace termwerk::cli::detail {

const char* const kExactUsage =
    "  --exact        statt Liste und Bericht die bewiesen minimale disjunktive\n"
    "                 (mit --knf auch konjunktive) Normalform, mit der Zahl ihrer\n"
    "                 Lösungen; Beispiel: termwerk-cli --column 11100111 --exact\n"
    "                 Mit --batch: eine Zeile, deren Minimum die Arbeitsgrenze\n"
    "                 nicht beweisen ließ, endet mit der Spalte \"nicht bewiesen\";\n"
    "                 Exit-Status dann 4\n"
    "  --all          mit --exact: jede minimale Lösung, eine Zeile je Lösung\n"
    "                 (höchstens 1000); Beispiel:\n"
    "                 termwerk-cli --column 11100111 --exact --all\n"
    "  --hasardfrei   mit --exact: die minimale hasardfreie Form, in der jedes\n"
    "                 Paar benachbarter 1-Zeilen (KNF: 0-Zeilen) in einem Term\n"
    "                 liegt; freie Zeilen zählen nicht. Bei acht Variablen\n"
    "                 dauert das meist unter einer Sekunde, selten bis zu\n"
    "                 einer halben Minute. Beispiel:\n"
    "                 termwerk-cli --vars 3 --ones 2,5,6,7 --exact --hasardfrei\n"
    "  --dc LISTE     freie Zeilen (Ausgang beliebig), Syntax wie --ones; nur mit\n"
    "                 --exact oder --check; in --column steht dafür -; Beispiel:\n"
    "                 termwerk-cli --vars 3 --ones 0,1 --dc 2,3 --exact\n"
    "  --check AUSDR  prüft einen Ausdruck (Schreibweisen siehe unten) gegen\n"
    "                 die Funktion: gleich, und wenn ja, ob minimal und welche\n"
    "                 statischen Hasards er hat; Rückgabewert\n"
    "                 0 gleich, 1 ungleich, 2 fehlerhafte Eingabe; Beispiel:\n"
    "                 termwerk-cli --column 11100010 --check 'Q = (a*b)+(B*c)'\n";

namespace {

// Whether a typed cover has static hazards, and which: "Er hat keinen
// statischen 1-Hasard." or "Er hat 2 statische 1-Hasards:" and a line each
// (0-Hasards for a KNF).
std::vector<std::string> HazardLines(const exact::TruthFunction& f, exact::Form form,
                                     const std::vector<exact::Cube>& cover)
{
    // The form decides which hazards are meant: a DNF is examined for 1-hazards, a KNF for
    // 0-hazards. The wording below has to follow the same choice.
    const std::vector<exact::Hazard> hazards = exact::StaticHazards(f, form, cover);
    const std::string kind = form == exact::Form::Dnf ? "1-Hasard" : "0-Hasard";
    if (hazards.empty())
        return {"Er hat keinen statischen " + kind + "."};
    const std::string one = "statischen " + kind, many = "statische " + kind + "s";
    std::vector<std::string> lines = {
        "Er hat " + text::Counted(static_cast<long long>(hazards.size()), one.c_str(), many.c_str()) + ":"};
    for (const exact::Hazard& hazard : hazards)
        lines.push_back(exact::HazardLine(hazard, f.n));
    return lines;
}

}  // namespace

// Builds the line from the result alone, so WriteExact must store the number of solutions in it
// beforehand. A proved result without a count simply ends after "bewiesen minimal".
std::string ExactHeading(const exact::ExactResult& result, bool hazard_free)
{
    std::string heading = hazard_free ? "Minimale hasardfreie " : "Minimale ";
    heading += result.form == exact::Form::Dnf ? "disjunktive Normalform (" : "konjunktive Normalform (";
    heading += text::Counted(result.terms, "Term", "Terme") + ", " +
               text::Counted(result.literals, "Literal", "Literale") + ", ";
    // An unproved cover gets no number of solutions, even if the result holds one: a count of
    // minimal solutions says nothing while the minimum itself is open.
    if (!result.proved) {
        heading += "nicht als minimal bewiesen";
    } else {
        heading += "bewiesen minimal";
        if (result.solutions) {
            const exact::SolutionCount& s = *result.solutions;
            heading += ", ";
            // The order matters: a search that hit the limit knows at least that there are more,
            // and says "mehr als 1000" for a count of 1000. One that broke off without that
            // knowledge must not show its count as if it were final.
            if (s.more)
                heading += "mehr als " + std::to_string(s.count) + " Lösungen";
            else if (!s.complete)
                heading += "Anzahl der Lösungen nicht ermittelt";
            else
                heading += text::Counted(s.count, "Lösung", "Lösungen");
        }
    }
    return heading + "):";
}

void WriteExact(const exact::TruthFunction& f, bool knf, bool all, bool hazard_free, std::ostream& out)
{
    // DNF comes first and KNF only on request. Each form is minimised on its own and gets its own
    // heading, so the two may differ in terms, literals and even in whether they are proved.
    for (const exact::Form form : {exact::Form::Dnf, exact::Form::Knf}) {
        if (form == exact::Form::Knf && !knf)
            break;
        exact::ExactParams params;
        params.record_steps = false;
        // With --all the list gives the count, so it is not searched twice.
        params.count_solutions = !all;
        // Handled before --all is looked at: this form prints one cover and never a list.
        // ParseOutputFlags refuses the two options together.
        if (hazard_free) {
            const exact::ExactResult result = exact::MinimiseHazardFree(f, form, params);
            out << ExactHeading(result, true) << '\n';
            out << "Q = " << exact::CoverExpression(result.cover, f.n, form) << '\n';
            continue;
        }
        // Not const, because with --all the number of solutions is filled in further down.
        exact::ExactResult result = exact::MinimiseExact(f, form, params);
        // Without a proof there is no minimum whose solutions could be listed, so --all falls back
        // to the heading and the one cover found.
        if (!all || !result.proved) {
            out << ExactHeading(result) << '\n';
            out << "Q = " << exact::CoverExpression(result.cover, f.n, form) << '\n';
            continue;
        }
        const exact::MinimalCovers list =
            exact::MinimalSolutions(result, params.solution_limit, params.count_work_limit);
        // The heading takes its count from the list, so it can only be printed once the list
        // exists. If the search broke off early with, say, 3 covers, both flags are false and the
        // heading calls the number undetermined, although the 3 covers follow.
        result.solutions =
            exact::SolutionCount{static_cast<int>(list.covers.size()), list.more, list.complete || list.more};
        out << ExactHeading(result) << '\n';
        for (const auto& cover : list.covers)
            out << "Q = " << exact::CoverExpression(cover, f.n, form) << '\n';
        // Says why the list ends: at the solution limit or at the work limit. A complete list gets
        // no such line.
        if (list.more)
            out << "Die Liste ist unvollständig: es gibt mehr als " << params.solution_limit << " minimale Lösungen.\n";
        else if (!list.complete)
            out << "Die Liste ist unvollständig: die Suche nach weiteren Lösungen hat ihre Arbeitsgrenze erreicht.\n";
    }
}

int WriteCheck(const exact::TruthFunction& f, const std::string& expression, bool knf, std::ostream& out,
               std::ostream& err)
{
    // knf is only a preference for text that can be read both ways. The form actually taken is in
    // the verdict, and the code below must use that one.
    const exact::CheckVerdict verdict =
        exact::CheckExpression(f, expression, knf ? exact::Form::Knf : exact::Form::Dnf);
    // Nothing has been written to out at this point. Run recognises the returned status and stops.
    if (verdict.error) {
        err << "termwerk-cli: " << verdict.error->message << '\n';
        return kCliBadInput;
    }
    for (const std::string& line : exact::VerdictLines(verdict, f))
        out << line << '\n';
    // Hazards belong to a sum of products or product of sums, so an expression of another shape
    // gets the verdict only, as does one that is not equal to the function.
    if (verdict.equal && verdict.form) {
        // Reads the text again to get its terms as typed, redundant ones included, because an
        // additional term can be just what removes a hazard.
        const auto cover = exact::ReadCover(expression, f.n, *verdict.form);
        if (cover) {
            for (const std::string& line : HazardLines(f, *verdict.form, cover->terms))
                out << line << '\n';
        }
    }
    // Neither hazards nor a cover that is not minimal change the status: equality alone decides.
    return verdict.equal ? kCliOk : kCliNotEqual;
}

}  // namespace termwerk::cli::detail
