#include "step_texts.hpp"

#include <chrono>

#include "exact/checker.hpp"
#include "exact/hazard.hpp"
#include "exact/text.hpp"
#include "text/counted.hpp"

namespace {

std::string Literals(const Cube& cube)
{
    return Counted(cube.Literals(), "Literal", "Literale");
}

// "0, 1, 5" for a title; past a few rows only their number.
std::string RowNumbers(const RowSet& rows)
{
    const int count = rows.Count();
    if (count > 8)
        return std::to_string(count) + " Zeilen";
    std::string text = count == 1 ? "Zeile " : "die Zeilen ";
    for (int r = rows.Next(), k = 0; r < RowSet::kRows; r = rows.Next(r + 1), ++k)
        text += (k > 0 ? ", " : "") + std::to_string(r);
    return text;
}

// "Zeile 0 (abc), Zeile 1 (abC)" for a detail line.
std::string RowNames(const RowSet& rows, int n)
{
    std::string text;
    for (int r = rows.Next(); r < RowSet::kRows; r = rows.Next(r + 1))
        text += (text.empty() ? "Zeile " : ", Zeile ") + RowName(r, n);
    return text;
}

std::string Row(int row, int n)
{
    return "Zeile " + RowName(row, n);
}

StepEntry PrimesEntry(const ExactResult& r, const FormWords& w)
{
    StepEntry e;
    const int rows = r.on.Count();
    if (r.primes.empty()) {
        e.title = std::string("Keine ") + w.primes + ": die Funktion hat keine " + (r.form == Form::Dnf ? "1" : "0") +
                  "-Zeile";
        e.detail = std::string("Ohne ") + w.rows + " gibt es nichts zu überdecken.";
        return e;
    }
    e.title = Counted(static_cast<long long>(r.primes.size()), w.prime, w.primes) + " für " +
              std::to_string(rows) + ' ' + w.rows;
    e.detail = r.form == Form::Dnf
                   ? "Ein Primimplikant ist ein Produkt, das nur auf 1-Zeilen den Wert 1 hat; ohne eines seiner "
                     "Literale hätte es ihn auch auf einer 0-Zeile.\n"
                   : "Ein Primimplikat ist eine Summe (Klausel), die nur auf 0-Zeilen den Wert 0 hat; ohne eines "
                     "ihrer Literale hätte sie ihn auch auf einer 1-Zeile.\n";
    e.detail += std::string(w.primes) + ':';
    for (const Cube& p : r.primes)
        e.detail += '\n' + TermText(p, r.n, r.form) + " (" + Literals(p) + ')';
    return e;
}

StepEntry EssentialEntry(const ExactResult& r, const CoverStep& s, bool primary, const FormWords& w)
{
    const std::string term = TermText(r.primes[s.term], r.n, r.form);
    StepEntry e;
    if (primary) {
        e.title = std::string(w.essential) + ' ' + term + ": einziger Term für " + Row(s.row, r.n) + "; erledigt " +
                  RowNumbers(s.settled);
        e.detail = Row(s.row, r.n) + " wird nur von " + term + " überdeckt: " + term + " gehört zu jeder Lösung.\n";
    } else {
        e.title = term + " gewählt: nach dem Streichen einziger Term für " + Row(s.row, r.n) + "; erledigt " +
                  RowNumbers(s.settled);
        e.detail = "Nach dem Streichen überdeckt nur noch " + term + ' ' + Row(s.row, r.n) + ": " + term +
                   " wird gewählt.\n";
    }
    e.detail += "Gewählt: " + term + " (" + Literals(r.primes[s.term]) + ").\n" + "Erledigt: " +
                RowNames(s.settled, r.n) + '.';
    return e;
}

StepEntry RowDominatedEntry(const ExactResult& r, const CoverStep& s)
{
    StepEntry e;
    e.title = Row(s.row, r.n) + " gestrichen: jeder Term für " + Row(s.by_row, r.n) + " überdeckt auch sie";
    e.detail = "Jeder noch offene Term, der " + Row(s.by_row, r.n) + " überdeckt, überdeckt auch " + Row(s.row, r.n) +
               ".\nWer Zeile " + std::to_string(s.by_row) + " erledigt, erledigt Zeile " + std::to_string(s.row) +
               " mit; sie muss nicht mehr betrachtet werden.";
    return e;
}

StepEntry TermDominatedEntry(const ExactResult& r, const CoverStep& s, const ChartState& before)
{
    const Cube& dropped = r.primes[s.term];
    const Cube& by = r.primes[s.by_term];
    const std::string droppedText = TermText(dropped, r.n, r.form);
    const std::string byText = TermText(by, r.n, r.form);
    StepEntry e;
    e.title = droppedText + " gestrichen: " + byText + " überdeckt alle offenen Zeilen von " + droppedText +
              ", mit nicht mehr Literalen";
    const RowSet open = dropped.Rows(r.n) & before.open_rows;
    e.detail = (open.Any() ? "Noch offen in " + droppedText + ": " + RowNames(open, r.n) + ".\n" : std::string()) +
               byText + " überdeckt " + (open.Count() == 1 ? "sie" : "sie alle") + " und hat nicht mehr Literale (" +
               std::to_string(by.Literals()) + " gegen " + std::to_string(dropped.Literals()) + ").\n" +
               "Jede Lösung mit " + droppedText + " bleibt mit " + byText + " an seiner Stelle eine Lösung, " +
               "die nicht teurer ist.";
    return e;
}

// The search's first choice, one line a branch: the term taken, what it
// settles, and why the branch closes or where it leads.
std::string BranchTries(const ExactResult& r, const CoverStep& s, const ChartState& before)
{
    if (s.tries.empty())
        return {};
    int chosenBefore = 0;
    for (const bool chosen : before.chosen_terms)
        chosenBefore += chosen ? 1 : 0;
    const int restMinimum = r.terms - chosenBefore;
    std::string text = "Verzweigt wird an " + Row(s.row, r.n) + ", die die wenigsten Terme hat; jeder spätere Zweig "
                       "lässt die Terme der früheren weg:\n";
    int k = 0;
    for (const CoverStep::Try& t : s.tries) {
        text += "Zweig " + std::to_string(++k) + ": " + TermText(r.primes[static_cast<std::size_t>(t.term)], r.n, r.form) +
                " gewählt, erledigt " + RowNumbers(t.settled) + " – ";
        if (t.best_terms < 0)
            text += "nicht zu Ende untersucht: die Arbeitsgrenze kam vorher.\n";
        else if (t.best_terms == 0)
            text += "geschlossen: ohne die Terme der früheren Zweige bleibt eine Zeile ohne Term.\n";
        else if (t.best_terms > restMinimum)
            text += "geschlossen: der Rest braucht so mindestens " + Counted(t.best_terms, "Term", "Terme") +
                    ", mehr als nötig.\n";
        else
            text += "führt zu einer Lösung mit " + Counted(t.best_terms, "Term", "Termen") + " für den Rest.\n";
    }
    return text;
}

StepEntry BranchEntry(const ExactResult& r, const CoverStep& s, const ChartState& before)
{
    int openTerms = 0;
    for (std::size_t t = 0; t < before.open_terms.size(); ++t)
        openTerms += before.open_terms[t] && !before.chosen_terms[t];
    const int openRows = before.open_rows.Count();
    StepEntry e;
    e.title = "Zyklischer Rest: " + Counted(openRows, "Zeile", "Zeilen") + ", " +
              Counted(openTerms, "Term", "Terme") + "; " + Counted(s.branches, "Zweig", "Zweige") +
              " versucht, untere Schranke " + Counted(s.lower_bound, "Term", "Terme");
    e.detail = "Jede offene Zeile hat mindestens zwei Terme, und keine Regel streicht mehr etwas: es bleibt eine "
               "Wahl.\n"
               "Die Suche wählt für eine offene Zeile nacheinander jeden ihrer Terme (ein Zweig je Term) und "
               "verfolgt einen Zweig nur, solange er die beste bekannte Lösung noch unterbieten kann.\n" +
               (s.lower_bound > 1 ? "Untere Schranke: " + RowNumbers(s.bound_rows) +
                                        " haben paarweise keinen gemeinsamen Term, jede braucht also einen "
                                        "eigenen: mindestens "
                                  : std::string("Untere Schranke: mindestens ")) +
               Counted(s.lower_bound, "Term", "Terme") + ".\n" + BranchTries(r, s, before) + "Insgesamt " +
               Counted(s.branches, "Zweig", "Zweige") + " versucht, auch tiefer in der Suche, davon " +
               std::to_string(r.stats.bound_cuts) + " durch die Schranke geschlossen." +
               (r.proved ? "" : "\nDie Suche hat ihre Arbeitsgrenze erreicht, bevor sie das Minimum beweisen konnte.");
    return e;
}

std::string SolutionsText(const SolutionCount& c)
{
    if (!c.complete)
        return "Anzahl der minimalen Lösungen nicht ermittelt";
    if (c.more)
        return "mehr als " + Counted(c.count, "minimale Lösung", "minimale Lösungen");
    return Counted(c.count, "minimale Lösung", "minimale Lösungen");
}

// What a hazard-free form would add to the chart: a row for every pair of
// neighbouring on-rows, covered by a prime that holds both; and which of
// them the minimum leaves to two different terms. Counted only, not solved:
// the smallest such form can take seconds at eight variables, the KV page
// shows it.
std::string HazardParagraph(const ExactResult& r, const FormWords& w)
{
    TruthFunction f;
    f.n = r.n;
    f.ones = r.on;
    int pairs = 0;
    for (int v = r.on.Next(); v < RowSet::kRows; v = r.on.Next(v + 1))
        for (int bit = 0; bit < r.n; ++bit)
            pairs += (v & (1 << bit)) == 0 && r.on.Test(v | (1 << bit)) ? 1 : 0;
    if (pairs == 0)
        return {};
    const std::vector<Hazard> hazards = StaticHazards(f, Form::Dnf, r.cover);
    std::string text = std::string("\nHasardfrei: Für eine Form ohne statische Hasards bekommt die ") + w.chart +
                       " zu ihren " + w.rows + " jedes Paar benachbarter " + w.rows + " als eigene Zeile, hier " +
                       Counted(pairs, "Paar", "Paare") +
                       ". Ein Paar ist gedeckt, wenn beide Zeilen in einem gemeinsamen Term liegen.";
    if (hazards.empty())
        return text + " Dieses Ergebnis deckt schon jedes Paar mit einem Term: es ist hasardfrei.";
    text += " Dieses Ergebnis lässt " + Counted(static_cast<long long>(hazards.size()), "Paar", "Paare") +
            " offen (ein statischer Hasard je Paar):";
    constexpr std::size_t kListedHazards = 8;
    for (std::size_t i = 0; i < hazards.size() && i < kListedHazards; ++i)
        text += "\n" + HazardLine(hazards[i], r.n);
    if (hazards.size() > kListedHazards)
        text += "\n…";
    return text + "\nDie kleinste hasardfreie Form zeigt das KV-Diagramm mit „hasardfrei“.";
}

StepEntry ResultEntry(const ExactResult& r)
{
    const std::string expression = "Q = " + CoverExpression(r.cover, r.n, r.form);
    const std::string counts = Counted(r.terms, "Term", "Terme") + ", " + Counted(r.literals, "Literal", "Literale");
    StepEntry e;
    // A long expression would swamp the list; the explanation holds it whole.
    constexpr std::size_t kTitleExpression = 60;
    e.title = "Ergebnis: " + (expression.size() <= kTitleExpression ? expression + "; " : std::string()) + counts +
              ", " + (r.proved ? "bewiesen minimal" : "nicht bewiesen minimal");
    if (r.solutions)
        e.title += ", " + SolutionsText(*r.solutions);
    e.detail = expression + "\n" + counts + ".\n" +
               (r.proved ? "Bewiesen minimal: keine Lösung kommt mit weniger Termen aus, und keine mit ebenso vielen "
                           "Termen mit weniger Literalen."
                         : "Nicht bewiesen minimal: die Suche hat ihre Arbeitsgrenze erreicht; dies ist die beste "
                           "gefundene Lösung.");
    if (r.solutions)
        e.detail += "\nEs gibt " + SolutionsText(*r.solutions) + '.';
    // A few alternatives teach that the choice in a cyclic rest is free; past
    // that a list helps nobody.
    constexpr int kListedSolutions = 8;
    if (r.solutions && r.solutions->complete && !r.solutions->more && r.solutions->count > 1 &&
        r.solutions->count <= kListedSolutions) {
        e.detail += " Alle:";
        for (const auto& cover : MinimalSolutions(r, kListedSolutions).covers)
            e.detail += "\nQ = " + CoverExpression(cover, r.n, r.form);
    }
    e.detail += HazardParagraph(r, WordsFor(r.form));
    return e;
}

}  // namespace

FormWords WordsFor(Form form)
{
    if (form == Form::Dnf)
        return {"Primimplikant", "Primimplikanten", "Kernprimimplikant", "Primimplikantentafel", "1-Zeilen"};
    return {"Primimplikat", "Primimplikate", "Kernprimimplikat", "Primimplikatentafel", "0-Zeilen"};
}

std::string TermText(const Cube& cube, int n, Form form)
{
    if (form == Form::Dnf)
        return cube.care == 0 ? "1" : ProductLiterals(cube, n);
    if (cube.care == 0)
        return "0";
    const std::string clause = ClauseLiterals(cube, n);
    return cube.Literals() == 1 ? clause : '(' + clause + ')';
}

bool IsPrimaryEssential(const ExactResult& result, int step)
{
    for (int i = 0; i <= step; ++i) {
        const CoverStep::Kind kind = result.steps[static_cast<std::size_t>(i)].kind;
        if (kind == CoverStep::Kind::RowDominated || kind == CoverStep::Kind::TermDominated)
            return false;
    }
    return result.steps[static_cast<std::size_t>(step)].kind == CoverStep::Kind::Essential;
}

ChartState ChartAfter(const ExactResult& result, int step)
{
    if (step >= 0)
        return result.steps.at(static_cast<std::size_t>(step)).after;
    ChartState start;
    start.open_terms.assign(result.primes.size(), true);
    start.chosen_terms.assign(result.primes.size(), false);
    start.open_rows = result.on;
    return start;
}

std::vector<StepEntry> DescribeSteps(const ExactResult& result)
{
    const FormWords words = WordsFor(result.form);
    std::vector<StepEntry> entries;
    entries.push_back(PrimesEntry(result, words));
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        const CoverStep& s = result.steps[i];
        const int index = static_cast<int>(i);
        StepEntry e;
        switch (s.kind) {
        case CoverStep::Kind::Essential: e = EssentialEntry(result, s, IsPrimaryEssential(result, index), words); break;
        case CoverStep::Kind::RowDominated: e = RowDominatedEntry(result, s); break;
        case CoverStep::Kind::TermDominated: e = TermDominatedEntry(result, s, ChartAfter(result, index - 1)); break;
        case CoverStep::Kind::Branch: e = BranchEntry(result, s, ChartAfter(result, index - 1)); break;
        case CoverStep::Kind::Result: e = ResultEntry(result); break;
        }
        e.step = index;
        entries.push_back(std::move(e));
    }
    // The result closes every walk, also when the chart needed no step at all.
    if (result.steps.empty() || result.steps.back().kind != CoverStep::Kind::Result) {
        StepEntry e = ResultEntry(result);
        e.step = static_cast<int>(result.steps.size()) - 1;
        entries.push_back(std::move(e));
    }
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].title = std::to_string(i + 1) + ". " + entries[i].title;
    return entries;
}
