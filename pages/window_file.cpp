/*
 * Turns PLA text into the window's file value and back, and compares the function on screen with
 * the one last read or written. A file read by ReadWindowPla goes on to OpenedFile; saving takes
 * PlaToSave for the new contents, PlaText for the text and SavedFile for the state afterwards.
 * Nothing here touches the disk, so SavedFile belongs after a successful write: from then on
 * Changed compares with the new contents.
 */
#include "window_file.hpp"

#include <filesystem>

#include "pla/pla_reader.hpp"
#include "pla/pla_writer.hpp"
#include "text/quoted.hpp"

namespace termwerk::pages {

namespace {

// A path is shown whole up to this length, as on the command line.
constexpr std::size_t kPathShown = 200;

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

std::variant<pla::Pla, FileFault> ReadWindowPla(std::string_view text, const std::string& path)
{
    auto read = pla::ReadPla(text);
    if (const auto* error = std::get_if<pla::PlaError>(&read))
        return FileFault{text::QuotedGerman(path, kPathShown) + ", Zeile " + std::to_string(error->line) + ": " +
                         error->message};
    return std::get<pla::Pla>(std::move(read));
}

WindowFile OpenedFile(std::string path, pla::Pla pla, int output)
{
    // Copied out first, because the braces below are evaluated left to right and `pla` is moved
    // from before the last member. at() throws for an output the file does not have.
    const exact::TruthFunction shown = pla.outputs.at(static_cast<std::size_t>(output));
    return {std::move(path), std::move(pla), output, shown};
}

bool Changed(const std::optional<WindowFile>& file, const exact::TruthFunction& shown)
{
    return file && !(file->saved == shown);
}

bool WouldLoseWork(const std::optional<WindowFile>& file, const exact::TruthFunction& generated,
                   const exact::TruthFunction& shown)
{
    if (file)
        return Changed(file, shown);
    // An empty table counts as no work, even when it differs from `generated`.
    return (shown.ones.Any() || shown.free.Any()) && !(shown == generated);
}

std::variant<pla::Pla, FileFault> PlaToSave(const std::optional<WindowFile>& file, const exact::TruthFunction& shown)
{
    if (!file) {
        pla::Pla pla;
        pla.inputs = shown.n;
        pla.input_names = pla::DefaultInputNames(shown.n);
        pla.output_names = pla::DefaultOutputNames(1);
        pla.outputs = {shown};
        return pla;
    }
    // A copy, so the window's file stays as it was if the save is refused or fails.
    pla::Pla pla = file->pla;
    if (shown.n != pla.inputs) {
        if (pla.outputs.size() > 1)
            return FileFault{"Die anderen Ausgänge der Datei haben " + std::to_string(pla.inputs) +
                             " Eingänge, die Tabelle hat " + std::to_string(shown.n) +
                             " Variablen. Stellen Sie die Anzahl wieder auf " + std::to_string(pla.inputs) + "."};
        // One output: the inputs' names no longer fit.
        pla.inputs = shown.n;
        pla.input_names = pla::DefaultInputNames(shown.n);
    }
    pla.outputs.at(static_cast<std::size_t>(file->output)) = shown;
    return pla;
}

std::string PlaText(const pla::Pla& pla)
{
    std::vector<pla::PlaCoverOutput> outputs;
    for (std::size_t k = 0; k < pla.outputs.size(); ++k) {
        const exact::TruthFunction& f = pla.outputs[k];
        pla::PlaCoverOutput output{pla.output_names.at(k), {}, f.free};
        // The 1-rows become cubes of one row each, without merging; the free rows go along as a
        // set.
        for (int row = f.ones.Next(); row < exact::RowSet::kRows; row = f.ones.Next(row + 1))
            output.cover.push_back(exact::RowCube(f.n, row));
        outputs.push_back(std::move(output));
    }
    return pla::WritePla(pla.input_names, outputs, pla.layout);
}

WindowFile SavedFile(const std::optional<WindowFile>& before, std::string path, pla::Pla pla)
{
    // Without a file PlaToSave builds a single output, hence index 0.
    const int output = before ? before->output : 0;
    return OpenedFile(std::move(path), std::move(pla), output);
}

std::string WindowTitle(const std::optional<WindowFile>& file, const std::string& base)
{
    if (!file)
        return base;
    // "[*]" is the mark's place; one that is part of the name is doubled
    // so that it shows as itself.
    std::string name = FileName(file->path);
    // Steps over six characters, the inserted mark and the one found: "a[*]b" becomes "a[*][*]b"
    // and the search goes on at the b. A step of three would find the original mark again and not
    // end.
    for (std::size_t at = name.find("[*]"); at != std::string::npos; at = name.find("[*]", at + 6))
        name.insert(at, "[*]");
    name += "[*]";
    if (file->pla.outputs.size() > 1)
        name += ", Ausgang " + file->pla.output_names.at(static_cast<std::size_t>(file->output));
    return name + " \xE2\x80\x93 " + base;
}

}  // namespace termwerk::pages
