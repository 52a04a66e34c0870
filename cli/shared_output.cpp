/*
 * Minimises all outputs of a FunctionSet together, prints the result and returns the disjunctive
 * cover as PLA text. CheckSharedRequest judges the option combination separately; WriteShared
 * copies the functions out, runs the minimiser once per form and hands each result to the printing
 * overload. One index k ties the steps together: function k of the set, expressions[k] of the
 * result and bit k of a term's outputs all mean the same output, so the order of the set must not
 * change in between.
 */
#include "cli/shared_output.hpp"

#include <ostream>
#include <vector>

#include "cli/message.hpp"
#include "exact/multi_output.hpp"
#include "exact/text.hpp"
#include "pla/pla_writer.hpp"
#include "text/counted.hpp"

namespace termwerk::cli::detail {

using termwerk::exact::MinimiseMultiOutput;
using termwerk::exact::MultiOutputParams;
using termwerk::exact::MultiOutputResult;

const char* const kSharedUsage =
    "  --gemeinsam    mit --pla und --exact: alle Ausgänge gemeinsam minimiert\n"
    "                 (Bündelminimierung): ein Term, den mehrere Ausgänge\n"
    "                 nutzen, zählt nur einmal; bewiesen die wenigsten\n"
    "                 verschiedenen Terme, dann die wenigsten Literale.\n"
    "                 Höchstens 64 Ausgänge. Mit --write-pla die gemeinsame\n"
    "                 Überdeckung, je Term eine Zeile. Beispiel:\n"
    "                 termwerk-cli --pla examples/bcd-7-segment.pla --exact --gemeinsam\n";

namespace {

std::vector<exact::TruthFunction> OutputsOf(const FunctionSet& set)
{
    // Checked before anything is copied or minimised. A term records its outputs as one bit each,
    // so their number has to be bounded.
    if (set.functions.size() > static_cast<std::size_t>(termwerk::exact::kMaxSharedOutputs))
        throw BadInput(Message("Mit --gemeinsam gehen höchstens 64 Ausgänge, die Datei hat ",
                               std::to_string(set.functions.size()), "."));
    std::vector<exact::TruthFunction> outputs;
    for (const NamedFunction& named : set.functions)
        outputs.push_back(named.f);
    // Same order as set.functions; the result is matched to the names by position alone.
    return outputs;
}

std::string Heading(const exact::MultiOutputResult& result)
{
    std::string heading = result.form == exact::Form::Dnf ? "Gemeinsame disjunktive Minimalform ("
                                                          : "Gemeinsame konjunktive Minimalform (";
    heading += text::Counted(result.Terms(), "Term", "Terme") + ", " +
               text::Counted(result.literals, "Literal", "Literale") + ", ";
    // An unproved result is still printed, and only this phrase tells the user that a smaller one
    // may exist.
    heading += result.proved ? "bewiesen minimal" : "nicht als minimal bewiesen";
    return heading + "):";
}

std::string CountLine(const exact::MultiOutputResult& result)
{
    // Completeness is tested before the number is looked at, so a count that was not finished is
    // reported as undetermined instead of as a figure.
    if (!result.solutions || !result.solutions->complete)
        return "Anzahl der Lösungen nicht ermittelt";
    // Here the count is only a lower bound, hence "mehr als".
    if (result.solutions->more)
        return "mehr als " + std::to_string(result.solutions->count) + " minimale Lösungen";
    return text::Counted(result.solutions->count, "minimale Lösung", "minimale Lösungen");
}

void WriteShared(const exact::MultiOutputResult& result, const FunctionSet& set, std::ostream& out)
{
    out << Heading(result) << '\n' << CountLine(result) << '\n';
    for (std::size_t k = 0; k < set.functions.size(); ++k)
        out << "Ausgang " << set.functions[k].name << ":\n"
            << "Q = " << exact::CoverExpression(result.expressions[k], result.n, result.form) << '\n';
    // The lines are collected before any is printed, because the heading or the "Kein Term"
    // sentence depends on whether there are any.
    std::vector<std::string> shared;
    for (const auto& term : result.terms) {
        if (!term.Shared())
            continue;
        std::string line = "  " + exact::CoverExpression({term.cube}, result.n, result.form) + ":";
        // Bit k stands for function k: outputs = 5 (binary 101) lists the names of functions 0 and
        // 2.
        for (std::size_t k = 0; k < set.functions.size(); ++k)
            if (((term.outputs >> k) & 1U) != 0)
                line += " " + set.functions[k].name;
        shared.push_back(line);
    }
    if (shared.empty()) {
        out << "Kein Term wird von mehreren Ausgängen genutzt.\n";
        return;
    }
    out << "Gemeinsame Terme und die Ausgänge, die sie nutzen:\n";
    for (const std::string& line : shared)
        out << line << '\n';
}

}  // namespace

// With `out` null nothing is printed and only the PLA text is produced. The returned text is the
// disjunctive cover even when `knf` is set.
std::string WriteShared(const FunctionSet& set, bool knf, std::ostream* out)
{
    const std::vector<exact::TruthFunction> outputs = OutputsOf(set);
    exact::MultiOutputParams params;
    // The count only shows in the printed text.
    params.count_solutions = out != nullptr;
    std::string pla;
    // Dnf runs in every call, since the returned text is built from it.
    for (const exact::Form form : {exact::Form::Dnf, exact::Form::Knf}) {
        // The conjunctive form is only ever printed, so without a stream its minimisation would be
        // wasted work.
        if (form == exact::Form::Knf && (!knf || out == nullptr))
            break;
        const exact::MultiOutputResult result = exact::MinimiseMultiOutput(outputs, form, params);
        if (out != nullptr)
            WriteShared(result, set, *out);
        if (form == exact::Form::Dnf) {
            std::vector<pla::PlaCoverOutput> covers;
            // The free rows come from the input function, because a minimised expression no longer
            // shows which rows were free.
            for (std::size_t k = 0; k < set.functions.size(); ++k)
                covers.push_back({set.functions[k].name, result.expressions[k], set.functions[k].f.free});
            pla = pla::WritePla(set.inputNames, covers);
        }
    }
    return pla;
}

void CheckSharedRequest(const GivenOptions& given)
{
    // Without --gemeinsam there is nothing to check, and the options below stay allowed.
    if (!given.Has("--gemeinsam"))
        return;
    if (!given.Has("--pla") || !given.Has("--exact"))
        throw BadInput("Die Option --gemeinsam gibt es nur zusammen mit --pla und --exact.");
    // The first match in this order is the one named: with both --all and --check given, the
    // message speaks of --all.
    for (const char* other : {"--all", "--hasardfrei", "--check"})
        if (given.Has(other))
            throw BadInput(Message("Die Option --gemeinsam geht nicht zusammen mit ", other, "."));
}

}  // namespace termwerk::cli::detail
