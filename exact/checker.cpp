/*
 * Judges an expression given as text against a truth function and words the outcome in German.
 * CheckExpression parses, compares with the function, picks a normal form, compares with the
 * minimum and judges the single terms; it returns early with a partly filled verdict when one of
 * the first three steps settles the matter. VerdictLines makes the same stops in the same order,
 * so it reads sizes and term lists only where they were set. A new early return in one needs its
 * counterpart in the other.
 */
#include "exact/checker.hpp"

#include "exact/cube.hpp"
#include "exact/judgement.hpp"
#include "text/counted.hpp"

namespace termwerk::exact {

namespace {

// "Gelesen als: Q = …": how the text was read, in the report's notation.
std::string ReadingLine(const CheckVerdict& verdict) { return "Gelesen als: Q = " + verdict.reading; }

}  // namespace

// Row 5 of three variables becomes "5 (AbC)": binary 101 with A as the most significant bit.
std::string RowName(int row, int n) { return std::to_string(row) + " (" + RowLetters(n, row) + ")"; }

CheckVerdict CheckExpression(const TruthFunction& f, std::string_view text, Form preferred, const ExactParams& params)
{
    // The verdict takes only sizes and proof state from the minimum, so counting solutions and
    // recording steps would be wasted work; the caller's other parameters stay in force.
    ExactParams minimumParams = params;
    minimumParams.count_solutions = false;
    minimumParams.record_steps = false;
    // Minimising sits inside the callback, so a text that fails to parse, differs from f or is no
    // normal form never pays for it.
    return CheckExpression(f, text, preferred, [&](Form form) {
        return std::make_shared<const ExactResult>(MinimiseExact(f, form, minimumParams));
    });
}

CheckVerdict CheckExpression(const TruthFunction& f, std::string_view text, Form preferred, const MinimumOf& minimumOf)
{
    CheckVerdict verdict;
    auto parsed = ParseExpression(text, f.n);
    if (auto* error = std::get_if<ParseError>(&parsed)) {
        verdict.error = std::move(*error);
        return verdict;
    }
    // Refers into `parsed`, which therefore has to outlive the uses of `expression` and `reading`
    // below.
    const ParsedExpression& expression = std::get<ParsedExpression>(parsed);
    verdict.reading = expression.reading;

    const RowSet differ = detail::Differences(f, expression.value);
    verdict.equal = differ.None();
    if (!verdict.equal) {
        // One row is enough to refute equality; form, sizes and term lists stay unset, since
        // minimality means nothing for a different function.
        verdict.first_difference = differ.Next();
        verdict.expression_value = expression.value.Test(verdict.first_difference) ? 1 : 0;
        verdict.function_value = f.ones.Test(verdict.first_difference) ? 1 : 0;
        return verdict;
    }

    const auto& dnf = expression.as_sum_of_products;
    const auto& knf = expression.as_product_of_sums;
    if (!dnf && !knf)
        return verdict;
    // A text readable both ways takes the caller's preferred form; with a single reading, that one
    // is used even against `preferred`.
    const Form form = dnf && knf ? preferred : dnf ? Form::Dnf : Form::Knf;
    const ParsedExpression::Reading& reading = form == Form::Dnf ? *dnf : *knf;
    verdict.form = form;
    verdict.terms = static_cast<int>(reading.terms.size());
    verdict.literals = reading.literals;

    // Keeps the result alive for the reference below: the callback may hand over the only owner,
    // and without this copy `minimum` would dangle.
    const std::shared_ptr<const ExactResult> shared = minimumOf(form);
    const ExactResult& minimum = *shared;
    const Minimality size = AgainstMinimum(verdict.terms, verdict.literals, minimum);
    verdict.min_terms = size.min_terms;
    verdict.min_literals = size.min_literals;
    verdict.minimum_proved = size.proved;
    verdict.minimal = size.minimal;

    // For a KNF the cube of a clause holds the rows on which it is 0. Row sets are pushed in text
    // order, so index i means the same term in judgement, term_texts and repeated_literals.
    std::vector<RowSet> termRows;
    for (const Cube& term : reading.terms)
        termRows.push_back(term.Rows(f.n));
    const CoverJudgement judgement = JudgeCover(f, form, termRows);
    for (std::size_t i = 0; i < reading.terms.size(); ++i) {
        // When a term is written twice, `twin` sends the second copy to repeated_terms, and
        // `later_twin` keeps the first out of redundant_terms, though each makes the other
        // superfluous.
        const TermJudgement& term = judgement.terms[i];
        const std::string& termText = reading.term_texts[i];
        if (!term.Prime())
            verdict.non_prime_terms.push_back(termText);
        if (!reading.repeated_literals[i].empty())
            verdict.repeated_literals.push_back({termText, reading.repeated_literals[i]});
        // A repeat is named once, at its second writing, not as redundant;
        // a term that is not prime has its own line.
        if (term.twin >= 0)
            verdict.repeated_terms.push_back(termText);
        else if (term.Prime() && !term.later_twin && term.redundant)
            verdict.redundant_terms.push_back(termText);
    }
    return verdict;
}

std::vector<std::string> VerdictLines(const CheckVerdict& verdict, const TruthFunction& f)
{
    std::vector<std::string> lines;
    if (verdict.error) {
        lines.push_back(verdict.error->message);
        return lines;
    }
    if (!verdict.equal) {
        lines.push_back("Ihr Ausdruck ist nicht gleich der Funktion.");
        lines.push_back(ReadingLine(verdict));
        lines.push_back("Zeile " + RowName(verdict.first_difference, f.n) + ": Ihr Ausdruck ergibt " +
                        std::to_string(verdict.expression_value) + ", die Funktion " +
                        std::to_string(verdict.function_value) + ".");
        return lines;
    }
    // The first line is the whole verdict: a learner who reads no further
    // must not take "gleich" for "right".
    std::string first = f.free.Any() ? "Ihr Ausdruck ist gleich der Funktion (auf freien Zeilen ist jeder Wert erlaubt)"
                                     : "Ihr Ausdruck ist gleich der Funktion";
    // The form is tested first, because without one the sizes were never filled in. Terms rank
    // before literals: 4 terms against 3 is reported as terms whatever the literals; with equal
    // terms, 9 literals against 8 are named.
    if (!verdict.form)
        first += "; ob er minimal ist, wird nicht beurteilt.";
    else if (verdict.minimal)
        first += verdict.minimum_proved ? " und minimal." : " und mindestens so gut wie die beste gefundene Lösung.";
    else if (verdict.terms > verdict.min_terms)
        first += ", aber nicht minimal: " + text::Counted(verdict.terms, "Term", "Terme") + " statt " +
                 std::to_string(verdict.min_terms) + ".";
    else
        first += ", aber nicht minimal: " + text::Counted(verdict.literals, "Literal", "Literale") + " statt " +
                 std::to_string(verdict.min_literals) + ".";
    lines.push_back(first);
    lines.push_back(ReadingLine(verdict));
    if (!verdict.form) {
        lines.push_back(
            "Er ist weder eine disjunktive noch eine konjunktive Normalform; ob er minimal ist, wird "
            "nicht beurteilt.");
        return lines;
    }
    const bool dnf = *verdict.form == Form::Dnf;
    lines.push_back(std::string(dnf ? "Als disjunktive Normalform hat er " : "Als konjunktive Normalform hat er ") +
                    text::Counted(verdict.terms, "Term", "Terme") + " und " +
                    text::Counted(verdict.literals, "Literal", "Literale") + ", das Minimum " +
                    text::Counted(verdict.min_terms, "Term", "Terme") + " und " +
                    text::Counted(verdict.min_literals, "Literal", "Literale") + ".");
    // Against a cover the search could not prove, "minimal" would be a
    // guess: an answer at least as good is only said to be so.
    if (!verdict.minimal)
        lines.push_back("Er ist nicht minimal.");
    else if (verdict.minimum_proved)
        lines.push_back("Er ist minimal.");
    else
        lines.push_back("Er ist mindestens so gut wie die beste gefundene Lösung.");
    // Separate from the choice above, since it also has to follow "nicht minimal": there the
    // quoted minimum is merely the best cover found.
    if (!verdict.minimum_proved)
        lines.push_back("Das Minimum ist nicht bewiesen: die Suche hat ihre Arbeitsgrenze erreicht.");
    const std::string the = dnf ? "Der Term " : "Die Klausel ";
    for (const std::string& term : verdict.non_prime_terms)
        lines.push_back(the + term + (dnf ? " ist kein Primterm." : " ist keine Primklausel."));
    for (const std::string& term : verdict.repeated_terms)
        lines.push_back(the + term + " steht doppelt da; einmal genügt.");
    for (const std::string& term : verdict.redundant_terms)
        lines.push_back(the + term + " kann weg: die übrigen " + (dnf ? "Terme" : "Klauseln") +
                        " decken die Funktion schon ab.");
    for (const CheckVerdict::RepeatedLiteral& repeat : verdict.repeated_literals)
        lines.push_back((dnf ? "Im Term " : "In der Klausel ") + repeat.term + " steht das Literal " + repeat.literal +
                        " doppelt; einmal genügt.");
    const bool reasoned = !verdict.non_prime_terms.empty() || !verdict.repeated_terms.empty() ||
                          !verdict.redundant_terms.empty() || !verdict.repeated_literals.empty();
    // With no single fault to name, the reader still needs a reason. Six rows in a ring, with a
    // prime over each neighbouring pair, need 3 primes; yet the pairs 1-2, 2-3, 4-5 and 5-6 cover
    // them too, and none of these 4 can be dropped.
    if (!verdict.minimal && !reasoned)
        lines.push_back(std::string(dnf ? "Jeder Term ist ein Primterm und keiner überflüssig"
                                        : "Jede Klausel ist eine Primklausel und keine überflüssig") +
                        "; eine andere Auswahl kommt mit weniger aus.");
    return lines;
}

}  // namespace termwerk::exact
