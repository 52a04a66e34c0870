#include <algorithm>

#include "exact/minimum.hpp"
#include "fuzz/oracle_support.hpp"
#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"

namespace termwerk::fuzz {

namespace {

// Minimising is the slow part; a few outputs show a fault as well as all.
constexpr std::size_t kMinimisedOutputs = 4;

pla::Pla ReadBack(const std::string& text)
{
    const auto back = pla::ReadPla(text);
    Require(std::holds_alternative<pla::Pla>(back),
            "written PLA not readable: " +
                (std::holds_alternative<pla::PlaError>(back) ? std::get<pla::PlaError>(back).message : ""));
    return std::get<pla::Pla>(back);
}

void RequireSameFunctions(const pla::Pla& original, const pla::Pla& back, std::size_t outputs, const char* what)
{
    Require(back.inputs == original.inputs && back.input_names == original.input_names, std::string(what) + ": inputs");
    Require(back.outputs.size() == outputs, std::string(what) + ": number of outputs");
    for (std::size_t k = 0; k < outputs; ++k) {
        Require(back.output_names[k] == original.output_names[k], std::string(what) + ": output name");
        Require(back.outputs[k] == original.outputs[k],
                std::string(what) + ": function of output " + std::to_string(k));
    }
}

}  // namespace

void CheckPlaInput(std::string_view data)
{
    const auto read = pla::ReadPla(data);
    if (const auto* error = std::get_if<pla::PlaError>(&read)) {
        const auto lines = static_cast<int>(std::ranges::count(data, '\n')) + 1;
        Require(error->line >= 1 && error->line <= lines, "error names no line of the file");
        Require(!error->message.empty() && OneLineEach(error->message + "\n"), "error message not one clean line");
        return;
    }
    const pla::Pla& pla = std::get<pla::Pla>(read);
    Require(pla.inputs >= 1 && pla.inputs <= 8, "inputs out of range");
    Require(pla.input_names.size() == static_cast<std::size_t>(pla.inputs), "one name per input");
    Require(pla.output_names.size() == pla.outputs.size() && !pla.outputs.empty(), "one name per output");
    for (const exact::TruthFunction& f : pla.outputs) {
        Require(f.n == pla.inputs, "function width");
        Require(!f.ones.Intersects(f.free), "a row both 1 and free");
        Require((f.ones | f.free).SubsetOf(exact::RowSet::All(f.n)), "rows beyond the table");
    }

    // Each 1-row as a product of its own.
    std::vector<pla::PlaCoverOutput> rows;
    for (std::size_t k = 0; k < pla.outputs.size(); ++k) {
        pla::PlaCoverOutput output{pla.output_names[k], {}, pla.outputs[k].free};
        const exact::RowSet& ones = pla.outputs[k].ones;
        for (int row = ones.Next(); row < exact::RowSet::kRows; row = ones.Next(row + 1))
            output.cover.push_back(exact::RowCube(pla.inputs, row));
        rows.push_back(std::move(output));
    }
    RequireSameFunctions(pla, ReadBack(pla::WritePla(pla.input_names, rows)), pla.outputs.size(), "rows written");
    // Saved as the window saves it: the kept lines come back where they were.
    const pla::Pla kept = ReadBack(pla::WritePla(pla.input_names, rows, pla.layout));
    RequireSameFunctions(pla, kept, pla.outputs.size(), "rows written with the kept lines");
    Require(kept.layout == pla.layout, "kept lines moved or changed");

    // The minimised covers: equal to their functions, and read back the same.
    const std::size_t outputs = std::min(pla.outputs.size(), kMinimisedOutputs);
    std::vector<pla::PlaCoverOutput> minimised;
    for (std::size_t k = 0; k < outputs; ++k) {
        const exact::TruthFunction& f = pla.outputs[k];
        exact::ExactParams params;
        params.count_solutions = false;
        const exact::ExactResult result = exact::MinimiseExact(f, exact::Form::Dnf, params);
        exact::RowSet covered;
        for (const exact::Cube& cube : result.cover)
            covered |= cube.Rows(f.n);
        Require(EqualsFunction(covered, f), "minimised cover differs from its function");
        minimised.push_back({pla.output_names[k], result.cover, f.free});
    }
    RequireSameFunctions(pla, ReadBack(pla::WritePla(pla.input_names, minimised)), outputs, "minimised written");
}

}  // namespace termwerk::fuzz
