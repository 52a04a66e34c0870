/*
 * Turns a solved covering problem into a numbered list of German explanations, each with a title
 * and a longer detail text. DescribeSteps drives it: one entry for the primes, one for each
 * recorded step, and a result entry at the end. Entries that depend on what was still open get the
 * chart as it stood before their step, from ChartAfter with the previous index. WordsFor supplies
 * the vocabulary of the chosen form, and Columns combines it with row names, so that the entry
 * builders serve both forms. A branching step is the costly one, because its search is walked
 * again to draw the tree.
 */
#include "step_texts.hpp"

#include <algorithm>
#include <chrono>

#include "exact/checker.hpp"
#include "exact/hazard.hpp"
#include "exact/text.hpp"
#include "pages/step_texts_search.hpp"
#include "text/counted.hpp"

namespace termwerk::pages {

namespace {

std::string Literals(const exact::Cube& cube) { return text::Counted(cube.Literals(), "Literal", "Literale"); }

// The truth table's rows the chart covers, in the chart's words: each a
// column, "Minterm 5" (DNF) or "Maxterm 5" (KNF), masculine either way.
struct Columns {
    // Held by reference, so the FormWords must outlive this object; DescribeSteps keeps both as
    // locals for the whole walk.
    const FormWords& w;
    int n;

    // "Minterm 5 (AbC)" for a detail line.
    std::string Named(int row) const { return std::string(w.column) + ' ' + exact::RowName(row, n); }
    // "Minterm 0 (abc), Minterm 1 (abC)".
    std::string NamedList(const exact::RowSet& rows) const
    {
        std::string text;
        // Next(r) gives the first member at or after r, hence the r + 1 to move on, and a value of
        // kRows or more ends the walk.
        for (int r = rows.Next(); r < exact::RowSet::kRows; r = rows.Next(r + 1))
            text += (text.empty() ? "" : ", ") + Named(r);
        return text;
    }
    // "die Minterme 0, 1, 5" or "Minterm 7" for a title; past a few only
    // their number.
    std::string Numbers(const exact::RowSet& rows) const
    {
        const int count = rows.Count();
        // Eight rows are still listed one by one, while nine become just "9 Minterme".
        if (count > 8)
            return text::Counted(count, w.column, w.columns);
        std::string text = count == 1 ? std::string(w.column) + ' ' : std::string("die ") + w.columns + ' ';
        for (int r = rows.Next(), k = 0; r < exact::RowSet::kRows; r = rows.Next(r + 1), ++k)
            text += (k > 0 ? ", " : "") + std::to_string(r);
        return text;
    }
    std::string Counted(long long count) const { return text::Counted(count, w.column, w.columns); }
};

// Builds the opening entry. r.on holds the rows to be covered, which are the 1-rows for DNF and
// the 0-rows for KNF, so one count serves both. The step field is left at its default, as this
// entry belongs to no recorded step.
StepEntry PrimesEntry(const exact::ExactResult& r, const FormWords& w)
{
    StepEntry e;
    const int rows = r.on.Count();
    if (r.primes.empty()) {
        e.title = std::string("Keine ") + w.primes + ": die Funktion hat keine " +
                  (r.form == exact::Form::Dnf ? "1" : "0") + "-Zeile";
        e.detail = std::string("Ohne ") + w.rows + " gibt es nichts zu überdecken.";
        return e;
    }
    e.title = text::Counted(static_cast<long long>(r.primes.size()), w.prime, w.primes) + " für " +
              text::Counted(rows, w.column, w.columns);
    e.detail = r.form == exact::Form::Dnf
                   ? "Ein Primimplikant ist ein Produkt, das nur auf 1-Zeilen den Wert 1 hat; ohne eines seiner "
                     "Literale hätte es ihn auch auf einer 0-Zeile.\n"
                   : "Ein Primimplikat ist eine Summe (Klausel), die nur auf 0-Zeilen den Wert 0 hat; ohne eines "
                     "ihrer Literale hätte sie ihn auch auf einer 1-Zeile.\n";
    e.detail += std::string("Die ") + w.chart + " hat eine Zeile je " + w.prime + " und eine Spalte je " + w.column +
                " (jede " + (r.form == exact::Form::Dnf ? "1-Zeile" : "0-Zeile") + " der Wahrheitstabelle).\n";
    e.detail += std::string(w.primes) + ':';
    for (const exact::Cube& p : r.primes)
        e.detail += '\n' + TermText(p, r.n, r.form) + " (" + Literals(p) + ')';
    return e;
}

// The wording depends on primary. Before anything is struck, a row with a single term proves that
// this term is in every solution. After a strike that no longer follows, because a struck term may
// have covered the row too, so the text then says only that the term is chosen.
StepEntry EssentialEntry(const exact::ExactResult& r, const exact::CoverStep& s, bool primary, const Columns& c)
{
    const std::string term = TermText(r.primes[s.term], r.n, r.form);
    StepEntry e;
    if (primary) {
        e.title = std::string(c.w.essential) + ' ' + term + ": einziger Term für " + c.Named(s.row) + "; erledigt " +
                  c.Numbers(s.settled);
        e.detail = c.Named(s.row) + " wird nur von " + term + " überdeckt: " + term + " gehört zu jeder Lösung.\n";
    } else {
        e.title = term + " gewählt: nach dem Streichen einziger Term für " + c.Named(s.row) + "; erledigt " +
                  c.Numbers(s.settled);
        e.detail =
            "Nach dem Streichen überdeckt nur noch " + term + ' ' + c.Named(s.row) + ": " + term + " wird gewählt.\n";
    }
    e.detail +=
        "Gewählt: " + term + " (" + Literals(r.primes[s.term]) + ").\n" + "Erledigt: " + c.NamedList(s.settled) + '.';
    return e;
}

// The row with more terms is the one that goes. If row 5 can be covered by terms A and B, and row
// 7 by A, B and C, then any choice for 5 also settles 7: s.row is 7 and s.by_row is 5.
StepEntry RowDominatedEntry(const exact::CoverStep& s, const Columns& c)
{
    StepEntry e;
    e.title = c.Named(s.row) + " gestrichen: jeder Term für " + c.Named(s.by_row) + " überdeckt auch ihn";
    e.detail = "Jeder noch offene Term, der " + c.Named(s.by_row) + " überdeckt, überdeckt auch " + c.Named(s.row) +
               ".\nWer " + c.w.column + ' ' + std::to_string(s.by_row) + " erledigt, erledigt " + c.w.column + ' ' +
               std::to_string(s.row) + " mit; er muss nicht mehr betrachtet werden.";
    return e;
}

StepEntry TermDominatedEntry(const exact::ExactResult& r, const exact::CoverStep& s, const exact::ChartState& before,
                             const Columns& c)
{
    const exact::Cube& dropped = r.primes[s.term];
    const exact::Cube& by = r.primes[s.by_term];
    const std::string droppedText = TermText(dropped, r.n, r.form);
    const std::string byText = TermText(by, r.n, r.form);
    StepEntry e;
    e.title = droppedText + " gestrichen: " + byText + " überdeckt alle offenen " + c.w.columns + " von " +
              droppedText + ", mit nicht mehr Literalen";
    // The cube also covers rows that earlier steps have settled, and these play no part in the
    // comparison. A term over rows 0, 1 and 5 with row 1 settled leaves 0 and 5, so before must be
    // the chart ahead of this step, not after it.
    const exact::RowSet open = dropped.Rows(r.n) & before.open_rows;
    e.detail = (open.Any() ? "Noch offen in " + droppedText + ": " + c.NamedList(open) + ".\n" : std::string()) +
               byText + " überdeckt " + (open.Count() == 1 ? "ihn" : "sie alle") + " und hat nicht mehr Literale (" +
               std::to_string(by.Literals()) + " gegen " + std::to_string(dropped.Literals()) + ").\n" +
               "Jede Lösung mit " + droppedText + " bleibt mit " + byText + " an seiner Stelle eine Lösung, " +
               "die nicht teurer ist.";
    return e;
}

// Lines of the search tree the text shows at most; a larger tree is shown
// to the depth that fits, each branch there with the count of those below.
constexpr int kShownBranches = 60;
// Level 1 starts at the margin and each level adds two spaces, so from level 8 on the indent stays
// at 14.
constexpr int kDeepestIndent = 8;

// "3 Termen (6 Literalen)" after "mit".
std::string WithCost(int terms, int literals)
{
    return text::Counted(terms, "Term", "Termen") + " (" + text::Counted(literals, "Literal", "Literalen") + ")";
}

struct TreeText {
    const exact::ExactResult& r;
    const Columns& c;
    int depth;  // deepest level shown in full, 1 for the first branches

    // Writes the branches depth first, one line each, with the children directly below their
    // parent. The prefix carries the path: the third child under branch 2 gets prefix "2." and
    // becomes "2.3".
    void Lines(const std::vector<RestBranch>& branches, const std::string& prefix, int level, std::string& text) const
    {
        int k = 0;
        for (const RestBranch& b : branches) {
            const std::string number = prefix + std::to_string(++k);
            // Deep paths keep their number but stop moving to the right.
            text += std::string(static_cast<std::size_t>(2 * (std::min(level, kDeepestIndent) - 1)), ' ') + "Zweig " +
                    number + ": " + TermText(r.primes[static_cast<std::size_t>(b.term)], r.n, r.form) +
                    " gewählt, erledigt " + c.Numbers(b.settled) + " – " + Outcome(b, level) + '\n';
            // This must be the same level test as in Outcome. There it chooses between a line that
            // ends in a colon and one that sums up the hidden branches; if the two differed, a
            // colon could be left with nothing under it.
            if (b.end == RestBranch::End::Deeper && level < depth)
                Lines(b.children, number + '.', level + 1, text);
        }
    }

    std::string Outcome(const RestBranch& b, int level) const
    {
        switch (b.end) {
        case RestBranch::End::Solution:
            return "führt zu einer Lösung mit " + WithCost(b.terms, b.literals) + " für den Rest" +
                   (b.best ? ": die beste bisher." : ", nicht besser als die beste bisher.");
        case RestBranch::End::NoTerm:
            return "geschlossen: " + c.Named(b.row) + " hat ohne die Terme der früheren Zweige keinen Term mehr.";
        case RestBranch::End::Bound:
            // Terms are compared first and literals only break a tie. A rest needing 4 terms
            // against a best of 3 is closed by the terms alone; one needing 3 terms and 7 literals
            // against 3 terms and 6 literals needs the longer sentence below.
            if (b.terms > b.best_terms)
                return "geschlossen durch die Schranke: so braucht der Rest mindestens " +
                       text::Counted(b.terms, "Term", "Terme") + ", die beste Lösung bisher nur " +
                       std::to_string(b.best_terms) + '.';
            return "geschlossen durch die Schranke: so braucht der Rest mindestens " +
                   text::Counted(b.terms, "Term", "Terme") + " und " +
                   text::Counted(b.literals, "Literal", "Literale") +
                   ", nicht weniger als die beste Lösung bisher mit " + WithCost(b.best_terms, b.best_literals) + '.';
        case RestBranch::End::Deeper:
            if (level < depth)
                return "verzweigt an " + c.Named(b.row) + ':';
            return "verzweigt an " + c.Named(b.row) + "; darunter " + text::Counted(b.below, "Zweig", "Zweige") +
                   ", davon " + std::to_string(b.bound_below) + " durch die Schranke geschlossen.";
        }
        // Each case above returns, so this is reached only by a value that none of them names.
        return {};
    }
};

// Branches at each depth, the first choices at depth 1.
void CountLevels(const std::vector<RestBranch>& branches, int level, std::vector<int>& levels)
{
    // Returning before the resize keeps empty levels out of the list, so its size is the depth of
    // the tree. Three first branches, two of them with two children each, give 3, 4.
    if (branches.empty())
        return;
    if (static_cast<int>(levels.size()) < level)
        levels.resize(static_cast<std::size_t>(level), 0);
    levels[static_cast<std::size_t>(level - 1)] += static_cast<int>(branches.size());
    for (const RestBranch& b : branches)
        CountLevels(b.children, level + 1, levels);
}

// The search over the cyclic rest, branch by branch: each term chosen, what
// it settles, and why the branch closes or where it leads.
std::string BranchTree(const exact::ExactResult& r, const RestSearch& search, const Columns& c)
{
    // Besides having nothing to draw, an empty tree would leave levels empty, and levels[0] below
    // would be out of range.
    if (search.branches.empty())
        return {};
    std::vector<int> levels;
    CountLevels(search.branches, 1, levels);
    // Levels are shown whole or not at all, and the first one is shown whatever its size. With 4,
    // 12, 30 and 50 branches the running total is 4, 16, 46; adding 50 would pass 60, so depth
    // ends at 3.
    int depth = 1;
    for (int shown = levels[0];
         depth < static_cast<int>(levels.size()) && shown + levels[static_cast<std::size_t>(depth)] <= kShownBranches;
         ++depth)
        shown += levels[static_cast<std::size_t>(depth)];
    std::string text = "Verzweigt wird an " + c.Named(search.row) +
                       ", der die wenigsten Terme hat; jeder spätere Zweig lässt die Terme der früheren weg, "
                       "und unter einem Zweig wird ebenso weiter verzweigt:\n";
    TreeText{r, c, depth}.Lines(search.branches, "", 1, text);
    return text;
}

StepEntry BranchEntry(const exact::ExactResult& r, const exact::CoverStep& s, const exact::ChartState& before,
                      const Columns& c)
{
    int openTerms = 0;
    // Terms already chosen are left out of the count, even where open_terms still contains them.
    for (const int t : before.open_terms)
        openTerms += before.chosen_terms.Test(t) ? 0 : 1;
    const int openRows = before.open_rows.Count();
    // The branch counts in this entry come from this second walk, while the lower bound and its
    // rows come from the recorded step s. The two can differ in how far they got, which the
    // closing remarks below deal with.
    const RestSearch search = SearchRest(r, before);
    StepEntry e;
    e.title = "Zyklischer Rest: " + c.Counted(openRows) + ", " + text::Counted(openTerms, "Term", "Terme") + "; " +
              text::Counted(search.count, "Zweig", "Zweige") + " versucht, untere Schranke " +
              text::Counted(s.lower_bound, "Term", "Terme");
    // The bound rests on rows that share no term pairwise: three such rows need three different
    // terms. With a bound of 1 there is no pair to speak of, so the reason is dropped and only the
    // number stays.
    e.detail = std::string("Jeder offene ") + c.w.column +
               " hat mindestens zwei Terme, und keine Regel streicht mehr etwas: es bleibt eine Wahl.\n"
               "Die Suche wählt für einen offenen " +
               c.w.column +
               " nacheinander jeden seiner Terme (ein Zweig je Term) und verfolgt einen Zweig nur, solange er die "
               "beste bisher gefundene Lösung noch unterbieten kann.\n" +
               (s.lower_bound > 1 ? "Untere Schranke: " + c.Numbers(s.bound_rows) +
                                        " haben paarweise keinen gemeinsamen Term, jeder braucht also einen "
                                        "eigenen: mindestens "
                                  : std::string("Untere Schranke: mindestens ")) +
               text::Counted(s.lower_bound, "Term", "Terme") + ".\n" + BranchTree(r, search, c) + "Insgesamt " +
               text::Counted(search.count, "Zweig", "Zweige") + " versucht, davon " +
               std::to_string(search.closed_by_bound) + " durch die Schranke geschlossen.";
    // The result is proved although this walk gave up early, so the text must explain why the tree
    // does not show the proof. An unproved result gets the other remark instead; the two
    // conditions exclude each other.
    if (!search.complete && r.proved)
        e.detail += "\nNach " + text::Counted(search.count, "Zweig", "Zweigen") +
                    " hört diese Suche auf; das Minimum ist mit schärferen Schranken bewiesen, die hier nicht "
                    "gezeigt werden.";
    if (!r.proved)
        e.detail += "\nDie Suche hat ihre Arbeitsgrenze erreicht, bevor sie das Minimum beweisen konnte.";
    return e;
}

std::string SolutionsText(const exact::SolutionCount& c)
{
    // The order matters: count is quoted only once complete is set, and with more set it is a
    // lower limit rather than the number itself.
    if (!c.complete)
        return "Anzahl der minimalen Lösungen nicht ermittelt";
    if (c.more)
        return "mehr als " + text::Counted(c.count, "minimale Lösung", "minimale Lösungen");
    return text::Counted(c.count, "minimale Lösung", "minimale Lösungen");
}

// What a hazard-free form would add to the chart: a row for every pair of
// neighbouring on-rows, covered by a prime that holds both; and which of
// them the minimum leaves to two different terms. Counted only, not solved:
// the smallest such form can take seconds at eight variables, the KV page
// shows it.
std::string HazardParagraph(const exact::ExactResult& r, const FormWords& w)
{
    // The rows to cover are passed as the ones of a new function, and the cover is checked as a
    // DNF of it, for KNF as well. This works because the cubes cover the rows of r.on in either
    // form; only the words from w tell the forms apart.
    exact::TruthFunction f;
    f.n = r.n;
    f.ones = r.on;
    // Each pair is counted once, from the row where the differing bit is 0. With n = 3 and rows 1,
    // 3 and 7, row 1 finds 3 and row 3 finds 7, which makes 2 pairs.
    int pairs = 0;
    for (int v = r.on.Next(); v < exact::RowSet::kRows; v = r.on.Next(v + 1))
        for (int bit = 0; bit < r.n; ++bit)
            pairs += (v & (1 << bit)) == 0 && r.on.Test(v | (1 << bit)) ? 1 : 0;
    // Without neighbouring rows, or without rows at all, there is nothing to add and the paragraph
    // is left out.
    if (pairs == 0)
        return {};
    const std::vector<exact::Hazard> hazards = exact::StaticHazards(f, exact::Form::Dnf, r.cover);
    std::string text = std::string("\nHasardfrei: Für eine Form ohne statische Hasards bekommt die ") + w.chart +
                       " zusätzlich eine Spalte für jedes Paar benachbarter " + w.columns + ", hier " +
                       text::Counted(pairs, "Paar", "Paare") + ". Ein Paar ist gedeckt, wenn beide " + w.columns +
                       " in einem gemeinsamen Term liegen.";
    if (hazards.empty())
        return text + " Dieses Ergebnis deckt schon jedes Paar mit einem Term: es ist hasardfrei.";
    text += " Dieses Ergebnis lässt " + text::Counted(static_cast<long long>(hazards.size()), "Paar", "Paare") +
            " offen (ein statischer Hasard je Paar):";
    constexpr std::size_t kListedHazards = 8;
    for (std::size_t i = 0; i < hazards.size() && i < kListedHazards; ++i)
        text += "\n" + exact::HazardLine(hazards[i], r.n);
    if (hazards.size() > kListedHazards)
        text += "\n…";
    return text + "\nDie kleinste hasardfreie Form zeigt das KV-Diagramm mit „hasardfrei“.";
}

StepEntry ResultEntry(const exact::ExactResult& r)
{
    const std::string expression = "Q = " + exact::CoverExpression(r.cover, r.n, r.form);
    const std::string counts =
        text::Counted(r.terms, "Term", "Terme") + ", " + text::Counted(r.literals, "Literal", "Literale");
    StepEntry e;
    // A long expression would swamp the list; the explanation holds it whole.
    constexpr std::size_t kTitleExpression = 60;
    // The length is counted in bytes and includes the leading "Q = ". A longer expression is
    // dropped from the title rather than cut.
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
    // "Alle:" is true only if the count is complete and exact and the limit passed below is large
    // enough for it, hence all these conditions. A single solution is not listed, as it already
    // stands at the top of the detail.
    if (r.solutions && r.solutions->complete && !r.solutions->more && r.solutions->count > 1 &&
        r.solutions->count <= kListedSolutions) {
        e.detail += " Alle:";
        for (const auto& cover : exact::MinimalSolutions(r, kListedSolutions).covers)
            e.detail += "\nQ = " + exact::CoverExpression(cover, r.n, r.form);
    }
    e.detail += HazardParagraph(r, WordsFor(r.form));
    return e;
}

}  // namespace

FormWords WordsFor(exact::Form form)
{
    // The strings are matched to the fields of FormWords by position, so a change in the order of
    // one needs the same change in the other.
    if (form == exact::Form::Dnf)
        return {"Primimplikant", "Primimplikanten", "Kernprimimplikant", "Primimplikantentafel",
                "1-Zeilen",      "Minterm",         "Minterme"};
    return {"Primimplikat", "Primimplikate", "Kernprimimplikat", "Primimplikatentafel",
            "0-Zeilen",     "Maxterm",       "Maxterme"};
}

std::string TermText(const exact::Cube& cube, int n, exact::Form form)
{
    // A cube with care 0 fixes no variable and so covers every row. As a product without literals
    // it is the constant 1, and as a clause without literals the constant 0.
    if (form == exact::Form::Dnf)
        return cube.care == 0 ? "1" : exact::ProductLiterals(cube, n);
    if (cube.care == 0)
        return "0";
    const std::string clause = exact::ClauseLiterals(cube, n);
    // A clause of several literals is a sum, and the brackets keep it together as one term inside
    // a sentence or a product; a single literal needs none.
    return cube.Literals() == 1 ? clause : '(' + clause + ')';
}

// Looks through all steps up to and including this one, since one strike of a row or term is
// enough to end the primary phase. For the kinds Essential, RowDominated, Essential the answer is
// true at step 0 and false at step 2. The step must be a valid index, because the access is
// unchecked.
bool IsPrimaryEssential(const exact::ExactResult& result, int step)
{
    for (int i = 0; i <= step; ++i) {
        const exact::CoverStep::Kind kind = result.steps[static_cast<std::size_t>(i)].kind;
        if (kind == exact::CoverStep::Kind::RowDominated || kind == exact::CoverStep::Kind::TermDominated)
            return false;
    }
    return result.steps[static_cast<std::size_t>(step)].kind == exact::CoverStep::Kind::Essential;
}

exact::ChartState ChartAfter(const exact::ExactResult& result, int step)
{
    // A negative step stands for the chart before any step, with every prime open, none chosen and
    // all rows still to cover. An index past the last step throws out_of_range.
    if (step >= 0)
        return result.steps.at(static_cast<std::size_t>(step)).after;
    exact::ChartState start;
    start.open_terms = exact::BitSet(result.primes.size(), true);
    start.chosen_terms = exact::BitSet(result.primes.size());
    start.open_rows = result.on;
    return start;
}

std::vector<StepEntry> DescribeSteps(const exact::ExactResult& result)
{
    const FormWords words = WordsFor(result.form);
    const Columns columns{words, result.n};
    std::vector<StepEntry> entries;
    entries.push_back(PrimesEntry(result, words));
    for (std::size_t i = 0; i < result.steps.size(); ++i) {
        const exact::CoverStep& s = result.steps[i];
        const int index = static_cast<int>(i);
        StepEntry e;
        switch (s.kind) {
        case exact::CoverStep::Kind::Essential:
            e = EssentialEntry(result, s, IsPrimaryEssential(result, index), columns);
            break;
        case exact::CoverStep::Kind::RowDominated: e = RowDominatedEntry(s, columns); break;
        case exact::CoverStep::Kind::TermDominated:
            // For the first step index - 1 is -1, which yields the starting chart.
            e = TermDominatedEntry(result, s, ChartAfter(result, index - 1), columns);
            break;
        case exact::CoverStep::Kind::Branch: e = BranchEntry(result, s, ChartAfter(result, index - 1), columns); break;
        case exact::CoverStep::Kind::Result: e = ResultEntry(result); break;
        }
        // Ties the entry to result.steps, so that ChartAfter with this number gives the chart the
        // entry leaves behind.
        e.step = index;
        entries.push_back(std::move(e));
    }
    // The result closes every walk, also when the chart needed no step at all.
    if (result.steps.empty() || result.steps.back().kind != exact::CoverStep::Kind::Result) {
        StepEntry e = ResultEntry(result);
        // Points at the last recorded step, or is -1 if there was none, which ChartAfter takes as
        // the starting chart.
        e.step = static_cast<int>(result.steps.size()) - 1;
        entries.push_back(std::move(e));
    }
    // Numbered last, once the order is final. The primes entry is number 1, so the step with index
    // 0 is shown as "2. ".
    for (std::size_t i = 0; i < entries.size(); ++i)
        entries[i].title = std::to_string(i + 1) + ". " + entries[i].title;
    return entries;
}

}  // namespace termwerk::pages
