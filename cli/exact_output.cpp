#include "exact_output.hpp"

#include <ostream>

#include "cli.hpp"
#include "exact/checker.hpp"
#include "exact/text.hpp"
#include "text/counted.hpp"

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
    "  --dc LISTE     freie Zeilen (Ausgang beliebig), Syntax wie --ones; nur mit\n"
    "                 --exact oder --check; in --column steht dafür -; Beispiel:\n"
    "                 termwerk-cli --vars 3 --ones 0,1 --dc 2,3 --exact\n"
    "  --check AUSDR  prüft einen Ausdruck (Schreibweisen siehe unten) gegen\n"
    "                 die Funktion: gleich, und wenn ja, ob minimal; Rückgabewert\n"
    "                 0 gleich, 1 ungleich, 2 fehlerhafte Eingabe; Beispiel:\n"
    "                 termwerk-cli --column 11100010 --check 'Q = (a*b)+(B*c)'\n";

std::string ExactHeading(const ExactResult& result)
{
    std::string heading = result.form == Form::Dnf ? "Minimale disjunktive Normalform (" : "Minimale konjunktive Normalform (";
    heading += Counted(result.terms, "Term", "Terme") + ", " + Counted(result.literals, "Literal", "Literale") + ", ";
    if (!result.proved) {
        heading += "nicht als minimal bewiesen";
    } else {
        heading += "bewiesen minimal";
        if (result.solutions) {
            const SolutionCount& s = *result.solutions;
            heading += ", ";
            if (s.more)
                heading += "mehr als " + std::to_string(s.count) + " Lösungen";
            else if (!s.complete)
                heading += "mindestens " + Counted(s.count, "Lösung", "Lösungen");
            else
                heading += Counted(s.count, "Lösung", "Lösungen");
        }
    }
    return heading + "):";
}

void WriteExact(const TruthFunction& f, bool knf, bool all, std::ostream& out)
{
    for (const Form form : {Form::Dnf, Form::Knf}) {
        if (form == Form::Knf && !knf)
            break;
        ExactParams params;
        params.record_steps = false;
        // With --all the list gives the count, so it is not searched twice.
        params.count_solutions = !all;
        ExactResult result = MinimiseExact(f, form, params);
        if (!all || !result.proved) {
            out << ExactHeading(result) << '\n';
            out << "Q = " << CoverExpression(result.cover, f.n, form) << '\n';
            continue;
        }
        const MinimalCovers list = MinimalSolutions(result, params.solution_limit, params.count_work_limit);
        result.solutions = SolutionCount{static_cast<int>(list.covers.size()), list.more, list.complete || list.more};
        out << ExactHeading(result) << '\n';
        for (const auto& cover : list.covers)
            out << "Q = " << CoverExpression(cover, f.n, form) << '\n';
        if (list.more)
            out << "Die Liste ist unvollständig: es gibt mehr als " << params.solution_limit
                << " minimale Lösungen.\n";
        else if (!list.complete)
            out << "Die Liste ist unvollständig: die Suche nach weiteren Lösungen hat ihre Arbeitsgrenze erreicht.\n";
    }
}

int WriteCheck(const TruthFunction& f, const std::string& expression, bool knf, std::ostream& out, std::ostream& err)
{
    const CheckVerdict verdict = CheckExpression(f, expression, knf ? Form::Knf : Form::Dnf);
    if (verdict.error) {
        err << "termwerk-cli: " << verdict.error->message << '\n';
        return kCliBadInput;
    }
    for (const std::string& line : VerdictLines(verdict, f))
        out << line << '\n';
    return verdict.equal ? kCliOk : kCliNotEqual;
}
