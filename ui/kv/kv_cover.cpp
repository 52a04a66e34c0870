/*
 * Prepares what the KV page shows for one truth function: covers as cubes with their term texts,
 * an expression and counts, for DNF and KNF apart. Minimum and Table compute on first use and keep
 * the result per form; Shown builds its answer from these slots. The further minimal solutions
 * come from outside: SearchSolutions finds them without touching a KvCovers object, and
 * SetSolutions stores them, after which Shown can step through them.
 */
#include "kv_cover.hpp"

#include <algorithm>
#include <stdexcept>

#include "exact/expression.hpp"
#include "exact/text.hpp"
#include "minimise/table_result.hpp"

namespace {

int Index(Form form) { return form == Form::Dnf ? 0 : 1; }

char Separator(Form form) { return form == Form::Dnf ? '+' : '*'; }

std::string Terms(int count) { return std::to_string(count) + (count == 1 ? " Term" : " Terme"); }

}  // namespace

// Splits only where no parenthesis is open and drops blanks: "(a*B) + C" split at '+' gives
// "(a*B)" and "C", while in "(A+b)*C" split at '*' the inner '+' stays. An empty text gives no
// operand.
std::vector<std::string> TopLevelOperands(const std::string& expression, char separator)
{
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

KvCovers::KvCovers(const TruthFunction& f) : function_(f) {}

const ExactResult& KvCovers::Minimum(Form form)
{
    auto& slot = minimum_[Index(form)];
    if (!slot) {
        ExactParams params;
        // The count is not needed here, as the other solutions are searched for separately and
        // handed in through SetSolutions.
        params.count_solutions = false;
        slot = MinimiseExact(function_, form, params);
    }
    return *slot;
}

void KvCovers::SetSolutions(Form form, std::vector<std::vector<Cube>> solutions, bool all)
{
    // The cover the search found comes first, so that stepping starts where
    // the page started.
    const ExactResult& minimum = Minimum(form);
    // Equal means the same cubes in the same order. rotate moves the hit to the front and keeps
    // the rest in order, so [a, b, m, c] becomes [m, a, b, c]; without a hit the cover is
    // inserted, so the stored list is never empty.
    const auto found = std::find(solutions.begin(), solutions.end(), minimum.cover);
    if (found != solutions.end())
        std::rotate(solutions.begin(), found, found + 1);
    else
        solutions.insert(solutions.begin(), minimum.cover);
    solutions_[Index(form)] = std::move(solutions);
    allSolutions_[Index(form)] = all;
}

FoundSolutions SearchSolutions(const ExactResult& minimum, int limit, std::int64_t work_limit)
{
    FoundSolutions found;
    // Without a proof the size of the minimum is not known, so there are no minimal covers to
    // list.
    if (!minimum.proved)
        return found;
    MinimalCovers covers = MinimalSolutions(minimum, limit, work_limit);
    found.covers = std::move(covers.covers);
    found.all = covers.complete;
    return found;
}

const KvTableCover& KvCovers::Table(Form form)
{
    auto& slot = table_[Index(form)];
    if (!slot) {
        const TableResult result = MinimiseLikeTable(ColumnText(function_));
        // One run yields both lines, so both slots are filled whichever form was asked for.
        for (const Form f : {Form::Dnf, Form::Knf}) {
            KvTableCover cover;
            cover.expression = f == Form::Dnf ? result.dnf : result.knf;
            cover.written = !cover.expression.empty();
            if (cover.written) {
                cover.termTexts = TopLevelOperands(cover.expression, Separator(f));
                const auto read = ReadCover(cover.expression, function_.n, f);
                if (!read)
                    throw std::invalid_argument("the report's line is no cover: " + cover.expression);
                cover.cubes = read->terms;
                cover.literals = read->literals;
            }
            table_[Index(f)] = std::move(cover);
        }
    }
    return *slot;
}

KvShownCover KvCovers::Shown(Form form, KvSource source, int solution)
{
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

    const ExactResult& minimum = Minimum(form);
    shown.proved = minimum.proved;
    shown.terms = minimum.terms;
    shown.literals = minimum.literals;
    shown.cubes = minimum.cover;
    if (const auto& all = solutions_[Index(form)]) {
        shown.solutionCount = static_cast<int>(all->size());
        shown.allSolutions = allSolutions_[Index(form)];
        // The index wraps, so a caller may simply count up: with 3 solutions, 3 shows solution 0.
        // SetSolutions stores at least one cover, so the divisor is at least 1.
        shown.solution = solution % shown.solutionCount;
        shown.cubes = (*all)[static_cast<std::size_t>(shown.solution)];
    }
    const std::string expression = CoverExpression(shown.cubes, function_.n, form);
    shown.expression = "Q = " + expression;
    shown.termTexts = TopLevelOperands(expression, Separator(form));
    // The constant cover writes one operand ("1" or "0") for no cube or the
    // empty cube; the legend lists terms, so an empty cover has none.
    if (shown.cubes.empty())
        shown.termTexts.clear();
    return shown;
}

// Terms are compared before literals, so literals are set against each other only when the term
// counts agree: 3 terms with 7 literals against 3 with 6 gives "Die Tabelle liefert 3 Terme wie
// das Minimum, aber 7 statt 6 Literale."
std::string ComparisonLine(const KvTableCover& table, const ExactResult& minimum, Form form)
{
    if (!table.written)
        return form == Form::Dnf ? "Die Tabelle schreibt keine DNF: keine Zeile ist 1."
                                 : "Die Tabelle schreibt keine KNF: keine Zeile ist 0.";
    const int terms = static_cast<int>(table.cubes.size());
    if (terms != minimum.terms)
        return "Die Tabelle liefert " + Terms(terms) + ", das Minimum hat " + std::to_string(minimum.terms) + ".";
    if (table.literals != minimum.literals)
        return "Die Tabelle liefert " + Terms(terms) + " wie das Minimum, aber " + std::to_string(table.literals) +
               " statt " + std::to_string(minimum.literals) + " Literale.";
    return "Die Tabelle liefert wie das Minimum " + Terms(terms) + " mit " + std::to_string(table.literals) +
           (table.literals == 1 ? " Literal." : " Literalen.");
}
