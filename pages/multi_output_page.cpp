/*
 * Creates, resizes and converts multi-output truth tables, runs the shared minimisation on one and
 * turns the outcome into display strings and indices. A run goes from RunMultiOutput to ViewOf,
 * which must get the same table again, because outputs are matched to names by position alone. Bit
 * k of a term's mask, column k of the table and expression k all mean the same output.
 */
#include "pages/multi_output_page.hpp"

#include <set>
#include <stdexcept>

#include "exact/text.hpp"
#include "pla/pla_reader.hpp"
#include "text/counted.hpp"

namespace termwerk::pages {

namespace {

// The first default output name not yet in use: a new column must not take
// the name of one the user renamed.
std::string FreeOutputName(const std::vector<std::string>& names)
{
    const std::set<std::string> used(names.begin(), names.end());
    // The loop needs no upper limit, as the list is finite. Names Q1 and Q3 give Q2, whatever
    // their positions.
    for (int k = 1;; ++k) {
        std::string name = "Q" + std::to_string(k);
        if (used.count(name) == 0)
            return name;
    }
}

std::string Users(std::uint64_t outputs, const std::vector<std::string>& names)
{
    std::string users;
    for (std::size_t k = 0; k < names.size(); ++k) {
        // The mask has 64 bits, so k must stay below 64 for the shift to be defined. Mask 1011 in
        // binary with names a, b, c, d gives "a, b, d".
        if (((outputs >> k) & 1U) == 0)
            continue;
        if (!users.empty())
            users += ", ";
        users += names[k];
    }
    return users;
}

}  // namespace

MultiTable EmptyTable(int inputs, int outputs)
{
    // Checked before anything is built, since a negative outputs would become a huge size in the
    // cast below.
    if (inputs < 1 || inputs > exact::kExactMaxVariables || outputs < 1 || outputs > kMultiMaxOutputs)
        throw std::invalid_argument("EmptyTable: size out of range");
    MultiTable table;
    table.input_names = pla::DefaultInputNames(inputs);
    table.output_names = pla::DefaultOutputNames(outputs);
    exact::TruthFunction zero;
    zero.n = inputs;
    table.outputs.assign(static_cast<std::size_t>(outputs), zero);
    return table;
}

MultiTable ResizedTable(const MultiTable& table, int inputs, int outputs)
{
    MultiTable resized = EmptyTable(inputs, outputs);
    if (inputs == table.Inputs())
        resized.input_names = table.input_names;
    // The defaults must go first, or the kept names would be appended behind them. Growing the
    // names Q3, sum to four outputs adds Q1 and then Q2, each checked against the list so far.
    resized.output_names.clear();
    for (int k = 0; k < outputs; ++k) {
        if (k < table.Outputs()) {
            resized.output_names.push_back(table.output_names[static_cast<std::size_t>(k)]);
            // A function's rows belong to its own n, so copying them at another input count would
            // break the rule that n equals Inputs().
            if (inputs == table.Inputs())
                resized.outputs[static_cast<std::size_t>(k)] = table.outputs[static_cast<std::size_t>(k)];
        } else {
            resized.output_names.push_back(FreeOutputName(resized.output_names));
        }
    }
    return resized;
}

std::optional<MultiTable> TableOfPla(const pla::Pla& pla)
{
    // A file without outputs is turned down as well, so a table from here has at least one column.
    if (pla.outputs.empty() || pla.outputs.size() > static_cast<std::size_t>(kMultiMaxOutputs))
        return std::nullopt;
    return MultiTable{pla.input_names, pla.output_names, pla.outputs};
}

pla::Pla PlaOfTable(const MultiTable& table, const pla::Pla& opened)
{
    pla::Pla pla = opened;
    pla.inputs = table.Inputs();
    pla.input_names = table.input_names;
    pla.output_names = table.output_names;
    pla.outputs = table.outputs;
    return pla;
}

const std::vector<MultiExample>& MultiExamples()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. If an example throws, nothing is stored and the next call tries again.
    static const std::vector<MultiExample> kExamples = [] {
        std::vector<MultiExample> examples;
        for (const detail::ExampleText& example : detail::ExampleTexts()) {
            auto read = pla::ReadPla(example.text);
            if (std::holds_alternative<pla::PlaError>(read))
                throw std::logic_error(std::string("example not readable: ") + example.file);
            auto table = TableOfPla(std::get<pla::Pla>(read));
            if (!table)
                throw std::logic_error(std::string("example too wide: ") + example.file);
            examples.push_back({example.file, std::move(*table)});
        }
        return examples;
    }();
    return kExamples;
}

MultiRun RunMultiOutput(const MultiTable& table, exact::Form form, const std::atomic<bool>* stop)
{
    MultiRun run;
    exact::MultiOutputParams params;
    params.stop = stop;
    run.result = exact::MinimiseMultiOutput(table.outputs, form, params);
    // The flag is read as soon as the minimiser returns, so a stopped run skips both size
    // calculations and leaves alone and together unset.
    if (stop != nullptr && stop->load()) {
        run.stopped = true;
        return run;
    }
    run.together = exact::SharedSize(run.result);
    run.alone = exact::SeparateSize(table.outputs, form);
    // SeparateSize is not given the flag and runs to its end; a stop raised meanwhile is caught
    // here.
    run.stopped = stop != nullptr && stop->load();
    return run;
}

MultiView ViewOf(const MultiTable& table, const MultiRun& run)
{
    const exact::MultiOutputResult& result = run.result;
    MultiView view;
    view.heading = result.form == exact::Form::Dnf ? "Gemeinsame disjunktive Minimalform ("
                                                   : "Gemeinsame konjunktive Minimalform (";
    view.heading += text::Counted(result.Terms(), "Term", "Terme") + ", " +
                    text::Counted(result.literals, "Literal", "Literale") + ", " +
                    (result.proved ? "bewiesen minimal" : "nicht als minimal bewiesen") + ")";

    // Shared terms take the first colours, so that they stand out the same
    // way on every map; the others follow in the result's order.
    int sharedCount = 0;
    for (const exact::SharedTerm& term : result.terms)
        sharedCount += term.Shared() ? 1 : 0;
    int nextShared = 0;
    // Own terms start where the shared ones end, so no number is given twice. Terms in the order
    // own, shared, own, shared get the colours 2, 0, 3, 1.
    int nextOwn = sharedCount;
    for (const exact::SharedTerm& term : result.terms) {
        TermRow row;
        row.cube = term.cube;
        row.outputs = term.outputs;
        row.shared = term.Shared();
        row.colour = row.shared ? nextShared++ : nextOwn++;
        row.line = std::string(row.shared ? "gemeinsamer Term " : "Term ") +
                   exact::CoverExpression({term.cube}, result.n, result.form) + ": " +
                   Users(term.outputs, table.output_names);
        view.terms.push_back(std::move(row));
    }

    for (std::size_t k = 0; k < result.expressions.size(); ++k) {
        view.expressions.push_back(table.output_names.at(k) + " = " +
                                   exact::CoverExpression(result.expressions[k], result.n, result.form));
        std::vector<int> used;
        // view.terms was filled in the order of result.terms, so t is valid as an index into both.
        // Sorting the rows before this point would also change what output_terms refers to.
        for (std::size_t t = 0; t < view.terms.size(); ++t)
            if (((view.terms[t].outputs >> k) & 1U) != 0)
                used.push_back(static_cast<int>(t));
        view.output_terms.push_back(std::move(used));
    }

    view.totals = {{"Terme", run.alone.terms, run.together.terms},
                   {"Literale", run.alone.literals, run.together.literals},
                   {"Gattereingänge", run.alone.gate_inputs, run.together.gate_inputs}};
    return view;
}

}  // namespace termwerk::pages
