/*
 * Turns an answer, drawn loops or a typed expression, into a list of findings with German
 * sentences and a verdict on the whole. Both entry points reduce their input to row sets plus one
 * name per part and hand them to GradeParts, so drawn and typed answers are graded by the same
 * rules. Names, loops and the judgement's terms run in parallel by index. Findings come in a fixed
 * order: faults of single parts, needless parts, open cells, missing essential primes, and the
 * comparison with the minimum only once the answer is a cover.
 */
#include "exercise/grading.hpp"

#include <bit>
#include <optional>
#include <variant>

#include "exact/checker.hpp"
#include "exact/expression.hpp"
#include "exact/judgement.hpp"
#include "exact/text.hpp"
#include "exercise/loop_draft.hpp"
#include "exercise/series.hpp"
#include "pages/kv_layout.hpp"
#include "text/counted.hpp"

namespace termwerk::exercise {

namespace {

// How the answer's parts are named: drawn loops ("Schleife 2", she) or
// typed terms ("Term 2 (a*B)", he).
struct Parts {
    std::vector<std::string> names;  // one per part
    // Chooses the grammatical gender and the noun for the words below, so the sentences can be
    // built once for both kinds of answer.
    bool typed = false;
    const char* Pronoun() const { return typed ? "Er" : "Sie"; }
    const char* Possessive() const { return typed ? "Seine" : "Ihre"; }
    const char* Others() const { return typed ? "Die anderen Terme" : "Die anderen Schleifen"; }
    const char* Plural() const { return typed ? "Terme" : "Schleifen"; }
    const char* Same() const { return typed ? " ist derselbe wie " : " ist dieselbe wie "; }
    const char* None() const { return typed ? "keinem Term" : "keiner Schleife"; }
};

// "3 (aBC)", "3 (aBC) und 7 (ABC)", "1 (…), 3 (…) und 7 (…)"; past six
// cells the first five and how many more.
std::string RowList(const exact::RowSet& rows, int n)
{
    std::vector<std::string> names;
    for (int v = rows.Next(); v < exact::RowSet::kRows; v = rows.Next(v + 1))
        names.push_back(exact::RowName(v, n));
    constexpr std::size_t kShown = 5;
    // Seven cells give five names and "2 weiteren", six are all written out. The remainder is
    // therefore at least 2, which the plural wording needs. It is appended as a last name so that
    // the loop below joins it with " und ".
    if (names.size() > kShown + 1) {
        const std::size_t more = names.size() - kShown;
        names.resize(kShown);
        names.push_back(std::to_string(more) + " weiteren");
    }
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0)
            text += i + 1 == names.size() ? " und " : ", ";
        text += names[i];
    }
    return text;
}

std::string TermText(const exact::Cube& cube, int n, exact::Form form)
{
    // CoverExpression leaves a single literal or a constant bare; within a sentence each term is
    // to stand in parentheses, so "a" becomes "(a)" and "(a*b)" stays as it is.
    const std::string text = exact::CoverExpression({cube}, n, form);
    return text.front() == '(' ? text : "(" + text + ")";
}

std::string FormShort(exact::Form form) { return form == exact::Form::Dnf ? "DNF" : "KNF"; }
// What the on-set's cells hold, singular and plural.
const char* OnWord(exact::Form form, bool plural)
{
    return form == exact::Form::Dnf ? (plural ? "Einsen" : "Eins") : (plural ? "Nullen" : "Null");
}
// For the KNF the on-set is the zeros of the function, so a cell outside it holds a 1.
char OffValue(exact::Form form) { return form == exact::Form::Dnf ? '0' : '1'; }

std::string VariableList(int mask, int n)
{
    std::string text;
    // Variable k sits at bit n - 1 - k, A at the highest: for n = 3 the mask 101 gives "A, C".
    for (int k = 0; k < n; ++k)
        if ((mask >> (n - 1 - k)) & 1) {
            if (!text.empty())
                text += ", ";
            text += static_cast<char>('A' + k);
        }
    return text;
}

Finding NotABlock(const Parts& parts, int i, const exact::RowSet& cells, int n)
{
    // Expects cells that form no block, as the caller has found. Either their number is no power
    // of two, or it is one and the cells are spread over too many variables; the sentence explains
    // whichever applies.
    const int count = cells.Count();
    std::string sentence = parts.names[static_cast<std::size_t>(i)] + " ist kein Block: ";
    // An empty loop also ends up here, as 0 is no power of two, and is told that it holds 0 cells.
    if (!std::has_single_bit(static_cast<unsigned>(count))) {
        sentence += std::string(parts.Pronoun()) + " umfasst " + text::Counted(count, "Feld", "Felder") +
                    ", ein Block 1, 2, 4, 8, … benachbarte Felder.";
    } else {
        // Comparing each cell with the first is enough to find every variable that is not constant
        // over the loop. Cells 0, 1, 2 and 4 give differ = 111, three variables, while a block of
        // four cells varies in only two. With 2^k cells that are no block, the first number is
        // always larger than the second.
        const int first = cells.Next();
        int differ = 0;
        for (int v = first; v < exact::RowSet::kRows; v = cells.Next(v + 1))
            differ |= v ^ first;
        const int size = std::countr_zero(static_cast<unsigned>(count));
        sentence += std::string(parts.Possessive()) + " " + std::to_string(count) + " Felder unterscheiden sich in " +
                    std::to_string(std::popcount(static_cast<unsigned>(differ))) + " Variablen (" +
                    VariableList(differ, n) + "), die eines Blocks aus " + std::to_string(count) + " Feldern nur in " +
                    std::to_string(size) + ".";
    }
    return {FindingKind::NotABlock, i, cells, sentence};
}

Finding TakesOffCell(const Parts& parts, int i, const exact::RowSet& off, int n, exact::Form form)
{
    // `off` holds only the wrong cells of the part, and the finding carries just these. Their
    // number decides article, relative pronoun and verb together, so the three choices must change
    // together.
    const bool many = off.Count() > 1;
    const std::string sentence =
        parts.names[static_cast<std::size_t>(i)] + " umfasst " + (many ? "die Felder " : "das Feld ") +
        RowList(off, n) + (many ? ", die " : ", das ") + OffValue(form) + (many ? " sind" : " ist") + "; in der " +
        FormShort(form) + " umfassen " + parts.Plural() + " nur " + OnWord(form, true) + " und freie Felder (–).";
    return {FindingKind::TakesOffCell, i, off, sentence};
}

// The way a loop that is not prime can be doubled: across the variable
// its wider cube drops.
Finding NotPrime(const Parts& parts, int i, const exact::Cube& cube, const exact::Cube& wider, int n, exact::Form form)
{
    const pages::KvLayout layout = pages::MakeKvLayout(n);
    // The wider cube must lack at least one variable the cube has, otherwise there is no bit to
    // find. With care 111 and wider care 101 the difference is 010, so bit is 1 and, for n = 3, k
    // is 1: variable B.
    const int bit = std::countr_zero(static_cast<unsigned>(cube.care & ~wider.care));
    const int k = n - 1 - bit;
    // The loop already holds the half with its own value of the variable, so the sentence names
    // the opposite one: a loop at B = 1 grows onto the cells with B = 0.
    const int otherValue = ((cube.value >> bit) & 1U) != 0 ? 0 : 1;
    // The first columnVariables variables tell the columns of the map apart, so changing one of
    // them moves sideways; the others move up or down.
    const char* way = k < layout.columnVariables ? "waagrecht" : "senkrecht";
    const std::string sentence = parts.names[static_cast<std::size_t>(i)] +
                                 " ist kein Primimplikant: " + parts.Pronoun() + " lässt sich " + way +
                                 " auf die Felder mit " + static_cast<char>('A' + k) + " = " +
                                 std::to_string(otherValue) + " verdoppeln, zu " + TermText(wider, n, form) + ".";
    // Only the cells to be gained are attached, not those the loop has already.
    return Finding{FindingKind::NotPrime, i, wider.Rows(n) - cube.Rows(n), sentence};
}

Grade GradeParts(const exact::TruthFunction& f, exact::Form form, const std::vector<exact::RowSet>& loops,
                 const Parts& parts, const exact::ExactResult& minimum)
{
    const int n = f.n;
    // Loops may carry cells beyond the 2^n of the function; the cells put into findings are cut to
    // this set.
    const exact::RowSet all = exact::RowSet::All(n);
    const exact::CoverJudgement judgement = exact::JudgeCover(f, form, loops);
    Grade grade;
    // Cleared only by parts that are no block or take an off cell. A part that is not prime still
    // belongs to a correct cover, merely not to the cheapest one.
    bool allValid = true;

    // Each loop by itself: a block, inside the allowed cells, prime.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const int index = static_cast<int>(i);
        const exact::TermJudgement& loop = judgement.terms[i];
        // The order matters: a part gets at most the first finding that applies, as a loop without
        // a cube has nothing to widen, and advice to double a loop that already takes wrong cells
        // would mislead.
        if (!loop.cube) {
            grade.findings.push_back(NotABlock(parts, index, loops[i] & all, n));
            allValid = false;
        } else if (loop.off.Any()) {
            grade.findings.push_back(TakesOffCell(parts, index, loop.off, n, form));
            allValid = false;
        } else if (loop.wider) {
            grade.findings.push_back(NotPrime(parts, index, *loop.cube, *loop.wider, n, form));
        }
    }

    // Loops the others make needless: a second drawing of the same block,
    // or one whose on-set cells the others cover.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        const exact::TermJudgement& loop = judgement.terms[i];
        const std::string& name = parts.names[i];
        // A twin is named before general redundancy, since pointing at the identical part says
        // more than "the others cover it". This pass is separate from the one above, so a part can
        // have a finding from each.
        if (loop.twin >= 0)
            grade.findings.push_back({FindingKind::Redundant, static_cast<int>(i), loops[i] & all,
                                      name + parts.Same() + parts.names[static_cast<std::size_t>(loop.twin)] + "."});
        else if (loop.redundant)
            grade.findings.push_back({FindingKind::Redundant, static_cast<int>(i), loops[i] & all,
                                      name + " ist überflüssig: " + parts.Others() + " überdecken schon alle " +
                                          (parts.typed ? "seine " : "ihre ") + OnWord(form, true) + "."});
    }

    // The cover as a whole.
    const exact::RowSet& uncovered = judgement.uncovered;
    if (uncovered.Any()) {
        const bool many = uncovered.Count() > 1;
        // Index -1 marks a finding that belongs to the answer as a whole and to no single part.
        grade.findings.push_back({FindingKind::Uncovered, -1, uncovered,
                                  std::string("Die ") + OnWord(form, many) + (many ? " in den Feldern " : " in Feld ") +
                                      RowList(uncovered, n) + (many ? " liegen in " : " liegt in ") + parts.None() +
                                      "."});
    }
    for (const detail::EssentialPrime& essential : detail::EssentialPrimes(f, form, minimum)) {
        const exact::RowSet rows = essential.cube.Rows(n);
        bool present = false;
        // An essential prime counts as present if a loop equals it or lies within it. For a prime
        // on cells 4 to 7, a loop on 4 and 5 is enough. The test for any cells is needed because
        // an empty loop is a subset of everything and would hide every missing prime.
        for (std::size_t i = 0; i < loops.size() && !present; ++i)
            present = (judgement.terms[i].Inside() && *judgement.terms[i].cube == essential.cube) ||
                      ((loops[i] & all).Any() && (loops[i] & all).SubsetOf(rows));
        // A loop inside it has its own finding that leads there.
        if (!present)
            grade.findings.push_back({FindingKind::MissingEssential, -1, rows,
                                      "Der Kernprimimplikant " + TermText(essential.cube, n, form) +
                                          " fehlt: Nur er überdeckt das Feld " + exact::RowName(essential.row, n) +
                                          "."});
    }

    // Without any parts allValid stays true, so an empty answer is a cover exactly when no cell is
    // left open. Past the return below every part has a cube, which the literal count relies on
    // when it dereferences them.
    grade.cover = allValid && uncovered.None();
    if (!grade.cover)
        return grade;
    int terms = 0, literals = 0;
    for (const exact::TermJudgement& loop : judgement.terms) {
        // Twins and redundant parts are counted too, so they raise the cost of the answer.
        ++terms;
        literals += loop.cube->Literals();
    }
    // Only the two counts are passed on, not the cubes: a different choice of primes with the same
    // counts gets the same verdict.
    grade.minimal = exact::AgainstMinimum(terms, literals, minimum).minimal;
    const std::string formName = MinimalFormName(form);
    // The wording differs in case: "mit" takes the dative "Termen", while "hat" and the comparison
    // take "Terme".
    if (grade.minimal)
        grade.findings.push_back({FindingKind::Minimal,
                                  -1,
                                  {},
                                  "Richtig: Ihre Überdeckung ist eine " + formName + " mit " +
                                      text::Counted(terms, "Term", "Termen") + " und " +
                                      text::Counted(literals, "Literal", "Literalen") + "."});
    else
        grade.findings.push_back({FindingKind::NotMinimal,
                                  -1,
                                  {},
                                  "Ihre Überdeckung ist richtig, aber nicht minimal: Sie hat " +
                                      text::Counted(terms, "Term", "Terme") + " mit " +
                                      text::Counted(literals, "Literal", "Literalen") + ", die " + formName + " " +
                                      text::Counted(minimum.terms, "Term", "Terme") + " mit " +
                                      text::Counted(minimum.literals, "Literal", "Literalen") + "."});
    return grade;
}

}  // namespace

namespace detail {

std::vector<EssentialPrime> EssentialPrimes(const exact::TruthFunction& f, exact::Form form,
                                            const exact::ExactResult& minimum)
{
    std::vector<EssentialPrime> essentials;
    // Per prime, the lowest on-set row that it alone covers, or -1 while none is found.
    std::vector<int> row(minimum.primes.size(), -1);
    const exact::RowSet on = f.OnSet(form);
    for (int v = on.Next(); v < exact::RowSet::kRows; v = on.Next(v + 1)) {
        int only = -1, covering = 0;
        // Two covering primes already settle that the row makes neither essential, so the search
        // stops there. `only` is meaningful just when the count ends at exactly 1. This needs the
        // full list of primes: with one left out, a row could seem to have a single cover.
        for (std::size_t p = 0; p < minimum.primes.size() && covering < 2; ++p)
            if (minimum.primes[p].Contains(v)) {
                only = static_cast<int>(p);
                ++covering;
            }
        // The first such row is kept as the example shown to the student. If a prime alone covers
        // rows 3 and 7, row 3 is named.
        if (covering == 1 && row[static_cast<std::size_t>(only)] < 0)
            row[static_cast<std::size_t>(only)] = v;
    }
    // A second pass over the primes yields each essential one once, in the order of the prime list
    // rather than of the rows.
    for (std::size_t p = 0; p < minimum.primes.size(); ++p)
        if (row[p] >= 0)
            essentials.push_back({minimum.primes[p], row[p]});
    return essentials;
}

}  // namespace detail

Grade GradeLoops(const exact::TruthFunction& f, exact::Form form, const std::vector<exact::RowSet>& loops,
                 const exact::ExactResult& minimum)
{
    Parts parts;
    for (std::size_t i = 0; i < loops.size(); ++i) {
        std::string name = "Schleife " + std::to_string(i + 1);
        // The term is added only where the cells form a block, even one with wrong cells in it;
        // otherwise the name stays "Schleife 2". Every loop gets a name, since GradeParts looks
        // names up by the loop's index.
        if (const auto cube = exact::BlockCube(f.n, loops[i] & exact::RowSet::All(f.n)))
            name += " " + TermText(*cube, f.n, form);
        parts.names.push_back(std::move(name));
    }
    return GradeParts(f, form, loops, parts, minimum);
}

Grade GradeExpression(const exact::TruthFunction& f, exact::Form form, std::string_view text,
                      const exact::ExactResult& minimum)
{
    Grade grade;
    auto parsed = exact::ParseExpression(text, f.n);
    // Text that cannot be parsed is kept apart from a readable expression of the wrong form: the
    // first returns the parser's own message, the second names the form asked for. Both end the
    // grading with a single finding, and neither sets a verdict.
    if (const auto* error = std::get_if<exact::ParseError>(&parsed)) {
        grade.findings.push_back({FindingKind::BadText, -1, {}, error->message});
        return grade;
    }
    const auto cover = exact::ReadCover(text, f.n, form);
    if (!cover) {
        const char* name = form == exact::Form::Dnf ? "disjunktive" : "konjunktive";
        grade.findings.push_back({FindingKind::WrongForm,
                                  -1,
                                  {},
                                  std::string("Ihr Ausdruck ist keine ") + name + " Normalform; gefragt ist die " +
                                      MinimalFormName(form) + "."});
        return grade;
    }
    Parts parts;
    parts.typed = true;
    std::vector<exact::RowSet> loops;
    for (std::size_t i = 0; i < cover->terms.size(); ++i) {
        // From here a typed term is treated like a drawn loop, as the set of rows it covers.
        loops.push_back(cover->terms[i].Rows(f.n));
        std::string written = cover->term_texts[i];
        // The term is quoted as the student wrote it, with parentheses added around a bare one:
        // "a" is named "Term 1 (a)".
        if (written.front() != '(')
            written = "(" + written + ")";
        parts.names.push_back("Term " + std::to_string(i + 1) + " " + written);
    }
    return GradeParts(f, form, loops, parts, minimum);
}

}  // namespace termwerk::exercise
