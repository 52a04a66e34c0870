/*
 * Computes the covers a KV page can show, keeps them per form, and packs the requested one into a
 * KvShownCover. A slot is filled on first use and then returned by reference; none is ever
 * cleared, so another function needs another KvCovers. The slow searches are free functions that
 * touch no KvCovers, and their results enter through the setters. The class itself has no lock, so
 * calls on one object must not overlap.
 */
#include "kv_cover.hpp"

#include <algorithm>
#include <stdexcept>

#include "exact/expression.hpp"
#include "exact/text.hpp"
#include "minimise/table_result.hpp"
#include "text/counted.hpp"

namespace termwerk::pages {

namespace {

// Slot of a form in the two-element arrays. SolutionsKnown and HazardFreeKnown spell out the same
// mapping in the header, so the three must change together.
int Index(exact::Form form) { return form == exact::Form::Dnf ? 0 : 1; }

char Separator(exact::Form form) { return form == exact::Form::Dnf ? '+' : '*'; }

std::string Terms(int count) { return text::Counted(count, "Term", "Terme"); }

}  // namespace

std::vector<std::string> TopLevelOperands(const std::string& expression, char separator)
{
    // Only a separator outside all brackets splits: in "(a+B)*(A+c)" the '*' is met at depth 0 and
    // gives "(a+B)" and "(A+c)", while a '+' would be met at depth 1 and stay in its operand.
    // Blanks are dropped. An empty last operand is left out, so empty text gives no operands.
    std::vector<std::string> operands;
    std::string current;
    int depth = 0;
    for (const char ch : expression) {
        if (ch == '(')
            ++depth;
        else if (ch == ')')
            --depth;
        if (ch == separator && depth == 0) {
            operands.push_back(current);
            current.clear();
        } else if (ch != ' ') {
            current += ch;
        }
    }
    if (!current.empty())
        operands.push_back(current);
    return operands;
}

// Keeps its own copy of the function, so later changes to the caller's object cannot make the kept
// results stale.
KvCovers::KvCovers(const exact::TruthFunction& f, MinimumSource minimum) : function_(f), source_(std::move(minimum)) {}

const exact::ExactResult& KvCovers::Minimum(exact::Form form)
{
    // The source is asked only while the slot is empty. Its result is dereferenced at once, so it
    // must not be null.
    auto& slot = minimum_[Index(form)];
    if (!slot)
        slot = source_(function_, form);
    return *slot;
}

exact::ExactResult ComputeHazardFree(const exact::TruthFunction& f, exact::Form form, const std::atomic<bool>* stop)
{
    exact::ExactParams params;
    // Counting and step recording are switched off because Shown reads just the cover, its counts
    // and the proved flag.
    params.count_solutions = false;
    params.record_steps = false;
    params.stop = stop;
    return exact::MinimiseHazardFree(f, form, params);
}

bool HazardFreeTakesLong(const exact::TruthFunction& f) { return f.n > 6; }

const exact::ExactResult& KvCovers::HazardFree(exact::Form form)
{
    // An empty slot is computed here on the calling thread, with no way to stop it. A caller that
    // cannot wait checks HazardFreeKnown first and shows PendingHazardFree meanwhile.
    auto& slot = hazardFree_[Index(form)];
    if (!slot)
        slot = ComputeHazardFree(function_, form);
    return *slot;
}

void KvCovers::SetHazardFree(exact::Form form, exact::ExactResult result)
{
    hazardFree_[Index(form)] = std::move(result);
}

KvShownCover KvCovers::PendingHazardFree(exact::Form form)
{
    // Solution 0 is the cover held by Minimum even after SetSolutions, so the cubes shown and the
    // hazards added here describe the same cover.
    KvShownCover shown = Shown(form, KvSource::Minimum, 0);
    shown.hazards = exact::StaticHazards(function_, form, Minimum(form).cover);
    return shown;
}

void KvCovers::SetSolutions(exact::Form form, std::vector<std::vector<exact::Cube>> solutions, bool all)
{
    // The cover the search found comes first, so that stepping starts where
    // the page started.
    const exact::ExactResult& minimum = Minimum(form);
    // Moving the found cover to the front keeps the order of the rest: X, Y, M, Z becomes M, X, Y,
    // Z. A search cut off by its limits may lack it, and then it is inserted. Either way the list
    // is never empty, which the modulo in Shown relies on.
    const auto found = std::find(solutions.begin(), solutions.end(), minimum.cover);
    if (found != solutions.end())
        std::rotate(solutions.begin(), found, found + 1);
    else
        solutions.insert(solutions.begin(), minimum.cover);
    solutions_[Index(form)] = std::move(solutions);
    allSolutions_[Index(form)] = all;
}

FoundSolutions SearchSolutions(const exact::ExactResult& minimum, int limit, std::int64_t work_limit)
{
    FoundSolutions found;
    // For an unproved cover nothing is searched; the result has no covers and `all` stays false.
    if (!minimum.proved)
        return found;
    exact::MinimalCovers covers = exact::MinimalSolutions(minimum, limit, work_limit);
    found.covers = std::move(covers.covers);
    found.all = covers.complete;
    return found;
}

const KvTableCover& KvCovers::Table(exact::Form form)
{
    // One table run yields both blocks, so the loop fills both slots whichever form was asked for.
    // A form the table does not write still gets an entry, with `written` false, so the run is not
    // repeated and `slot` has a value at the return.
    auto& slot = table_[Index(form)];
    if (!slot) {
        const minimise::TableReport result = minimise::MinimiseLikeTable(function_);
        for (const exact::Form f : {exact::Form::Dnf, exact::Form::Knf}) {
            KvTableCover cover;
            const auto& written = f == exact::Form::Dnf ? result.dnf : result.knf;
            cover.written = written.has_value();
            if (cover.written) {
                cover.expression = written->expression;
                cover.termTexts = TopLevelOperands(cover.expression, Separator(f));
                cover.cubes = written->cubes;
                for (const exact::Cube& cube : cover.cubes)
                    cover.literals += cube.Literals();
            }
            table_[Index(f)] = std::move(cover);
        }
    }
    return *slot;
}

KvShownCover KvCovers::Shown(exact::Form form, KvSource source, int solution)
{
    // Fields a branch does not set keep their defaults; a table cover, for example, has `proved`
    // false and `solutionCount` 0.
    KvShownCover shown;
    if (source == KvSource::Table) {
        const KvTableCover& table = Table(form);
        shown.cubes = table.cubes;
        shown.termTexts = table.termTexts;
        shown.expression = table.written ? "Q = " + table.expression : std::string();
        shown.terms = static_cast<int>(table.cubes.size());
        shown.literals = table.literals;
        return shown;
    }
    if (source == KvSource::HazardFree) {
        const exact::ExactResult& free = HazardFree(form);
        const std::vector<exact::Cube>& plain = Minimum(form).cover;
        shown.proved = free.proved;
        shown.terms = free.terms;
        shown.literals = free.literals;
        shown.cubes = free.cover;
        // The flags match shown.cubes by index: with a plain cover X, Y and a hazard-free cover X,
        // Z, Y they are false, true, false.
        for (const exact::Cube& cube : shown.cubes)
            shown.consensus.push_back(std::find(plain.begin(), plain.end(), cube) == plain.end());
        const std::string expression = exact::CoverExpression(shown.cubes, function_.n, form);
        shown.expression = "Q = " + expression;
        shown.termTexts =
            shown.cubes.empty() ? std::vector<std::string>{} : TopLevelOperands(expression, Separator(form));
        shown.hazards = exact::StaticHazards(function_, form, plain);
        return shown;
    }

    const exact::ExactResult& minimum = Minimum(form);
    shown.proved = minimum.proved;
    // Both counts are those of the minimum and stay the same whichever solution is picked below.
    shown.terms = minimum.terms;
    shown.literals = minimum.literals;
    shown.cubes = minimum.cover;
    if (const auto& all = solutions_[Index(form)]) {
        shown.solutionCount = static_cast<int>(all->size());
        shown.allSolutions = allSolutions_[Index(form)];
        // With 3 solutions, index 7 shows solution 1. The index must not be negative: the
        // remainder would be negative too and turn into a huge index in the cast below.
        shown.solution = solution % shown.solutionCount;
        shown.cubes = (*all)[static_cast<std::size_t>(shown.solution)];
    }
    const std::string expression = exact::CoverExpression(shown.cubes, function_.n, form);
    shown.expression = "Q = " + expression;
    shown.termTexts = TopLevelOperands(expression, Separator(form));
    // The constant cover writes one operand ("1" or "0") for no cube or the
    // empty cube; the legend lists terms, so an empty cover has none.
    if (shown.cubes.empty())
        shown.termTexts.clear();
    return shown;
}

namespace {

// Which constant a column is, as far as the table's run cares: without a
// 1-row it writes no report at all, without a 0-row no KNF block.
enum class ColumnKind { NoOne, NoZero, Both };

ColumnKind KindOf(const exact::TruthFunction& f)
{
    // Tested first because a missing 1-row suppresses both forms, whatever the other rows are.
    if (f.ones.Count() == 0)
        return ColumnKind::NoOne;
    return f.Zeros().Count() == 0 ? ColumnKind::NoZero : ColumnKind::Both;
}

// Kind and form together select the sentence. A plain pointer to a literal allows the table to be
// constexpr.
struct Silence {
    ColumnKind kind;
    exact::Form form;
    const char* sentence;
};

// Why the table writes no expression of the form, for every constant
// column; a column with both values has both forms written.
constexpr Silence kSilences[] = {
    {ColumnKind::NoOne, exact::Form::Dnf, "Die Tabelle schreibt keine DNF: keine Zeile ist 1."},
    {ColumnKind::NoOne, exact::Form::Knf,
     "Die Tabelle schreibt keine KNF: ohne eine Zeile mit 1 schreibt sie keinen Bericht."},
    {ColumnKind::NoZero, exact::Form::Knf, "Die Tabelle schreibt keine KNF: keine Zeile ist 0."},
};

}  // namespace

std::string ComparisonLine(const exact::TruthFunction& f, const KvTableCover& table, const exact::ExactResult& minimum,
                           exact::Form form)
{
    // The cases run from coarse to fine and the first match decides: nothing written, minimum
    // unproved, terms differ, literals differ, all equal. A table with 3 terms and 8 literals
    // against a minimum of 3 and 7 passes the term test and gets the sentence with "8 statt 7
    // Literale".
    if (!table.written) {
        const ColumnKind kind = KindOf(f);
        for (const Silence& silence : kSilences)
            if (silence.kind == kind && silence.form == form)
                return silence.sentence;
        // Reached for pairs that have no entry in kSilences, such as a column with both values.
        return form == exact::Form::Dnf ? "Die Tabelle schreibt keine DNF." : "Die Tabelle schreibt keine KNF.";
    }
    const int terms = static_cast<int>(table.cubes.size());
    // An unproved cover is no minimum to measure the table by.
    if (!minimum.proved)
        return "Die Tabelle liefert " + Terms(terms) + "; die beste gefundene Lösung hat " +
               std::to_string(minimum.terms) + ", als minimal bewiesen ist sie nicht.";
    if (terms != minimum.terms)
        return "Die Tabelle liefert " + Terms(terms) + ", das Minimum hat " + std::to_string(minimum.terms) + ".";
    if (table.literals != minimum.literals)
        return "Die Tabelle liefert " + Terms(terms) + " wie das Minimum, aber " + std::to_string(table.literals) +
               " statt " + std::to_string(minimum.literals) + " Literale.";
    return "Die Tabelle liefert wie das Minimum " + Terms(terms) + " mit " +
           text::Counted(table.literals, "Literal", "Literalen") + ".";
}

}  // namespace termwerk::pages
